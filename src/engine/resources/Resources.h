// Read-only access to the baked files. A name is a path under the resource folder, such as
// "plist/ui.plist"; a leading "res/" stands for the folder itself.
#pragma once

#include <string>
#include <string_view>

namespace hexwick {

class Resources {
public:
    explicit Resources(std::string root);

    /// The resource folder of the running program, whatever the working folder is: res/ beside its bin/,
    /// or share/hexwick/res/ once it is installed.
    static std::string besideProgram();

    bool exists(std::string_view name) const;

    /// Throws FileError.
    std::string read(std::string_view name) const;

    std::string pathOf(std::string_view name) const;

private:
    std::string root;
};

}  // namespace hexwick
