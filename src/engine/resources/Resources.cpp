/*
 * Joins names to one root folder and hands the path to the file helpers; nothing is cached, so a
 * repeated read goes to readFile again.
 */
#include "engine/resources/Resources.h"

#include <filesystem>

#include "engine/core/Files.h"

namespace hexwick {
namespace {

constexpr std::string_view ROOT_PREFIX = "res/";

}  // namespace

Resources::Resources(std::string root) : root(std::move(root)) {}

std::string Resources::besideProgram() {
    // Going up twice drops the program's name and its folder: /opt/game/bin/game gives /opt/game.
    const auto prefix = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    const auto installed = prefix / "share/hexwick/res";
    return std::filesystem::is_directory(installed) ? installed : prefix / "res";
}

bool Resources::exists(std::string_view name) const {
    return isFile(pathOf(name));
}

std::string Resources::read(std::string_view name) const {
    return readFile(pathOf(name));
}

std::string Resources::pathOf(std::string_view name) const {
    // Stripped once, so "res/plist/ui.plist" and "plist/ui.plist" give the same path.
    if (name.starts_with(ROOT_PREFIX)) name.remove_prefix(ROOT_PREFIX.size());
    return root + "/" + std::string(name);
}

}  // namespace hexwick
