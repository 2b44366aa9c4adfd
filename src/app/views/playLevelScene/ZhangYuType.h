// The kinds of octopus bumper, from the lowest: red and gold score, blue throws copies.
#pragma once

namespace hexwick {

enum class ZhangYuType { HONG = 1, JIN, LAN };

}  // namespace hexwick
