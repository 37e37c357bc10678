// The one stored set of a seam's links (a struct of std::function slots): set whole by
// whoever links in at start, tests too, put back to the empty set by reset, read by the
// seam's own calls. Main thread only.
//
//   using Store = LinkStore<Links>;
//   void setLinks(Links links) { Store::set(std::move(links)); }
//   if (Store::get().close) Store::get().close();
#pragma once

#include <utility>

template <typename Links> class LinkStore {
public:
    static Links& get()
    {
        static Links links;
        return links;
    }
    static void set(Links links) { get() = std::move(links); }
    static void reset() { get() = Links(); }
};
