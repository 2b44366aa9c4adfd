// How a picture combines with what is behind it.
#pragma once

namespace hexwick {

enum class Blend { Normal, Additive };

}  // namespace hexwick
