// One row of a table view. The Parts subclass it; the table sets its index and position.
#pragma once

#include "engine/scene/Node.h"

#include <sys/types.h>

namespace engine::extension {

class TableViewCell : public Node {
public:
    static constexpr ssize_t kInvalidIndex = -1;

    ENGINE_CREATE_FUNC(TableViewCell)

    ssize_t getIdx() const { return m_idx; }
    void setIdx(ssize_t idx) { m_idx = idx; }
    // Back to no index, when the cell goes to the reuse queue.
    virtual void reset() { m_idx = kInvalidIndex; }

protected:
    TableViewCell() = default;

private:
    ssize_t m_idx = kInvalidIndex;
};

} // namespace engine::extension
