/*
 * Gives the shared blend presets their factors, source first and destination second, for nodes to
 * use by name.
 */
#include "engine/render/Renderer.h"

namespace engine {

const BlendFunc BlendFunc::DISABLE = { gl::ONE, gl::ZERO };
const BlendFunc BlendFunc::ALPHA_PREMULTIPLIED = { gl::ONE, gl::ONE_MINUS_SRC_ALPHA };
const BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED = { gl::SRC_ALPHA, gl::ONE_MINUS_SRC_ALPHA };
const BlendFunc BlendFunc::ADDITIVE = { gl::SRC_ALPHA, gl::ONE };

} // namespace engine
