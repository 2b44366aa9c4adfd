// Storage in a folder of the disk, which the first write creates.
#pragma once

#include "engine/storage/Storage.h"

namespace hexwick {

class FolderStorage final : public Storage {
public:
    explicit FolderStorage(std::string folder) : folder(std::move(folder)) {}

    bool exists(const std::string& name) const override;
    std::string read(const std::string& name) const override;
    void write(const std::string& name, std::string_view contents) override;
    void rename(const std::string& name, const std::string& newName) override;

private:
    std::string pathOf(const std::string& name) const { return folder + "/" + name; }

    std::string folder;
};

}  // namespace hexwick
