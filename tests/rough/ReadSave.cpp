// read-save FOLDER: prints the saved game in that folder as JSON, and fails if there is none or it is not
// whole.
#include <iostream>

#include "app/data/GameDataJson.h"
#include "app/data/SaveFile.h"
#include "engine/storage/FolderStorage.h"
#include "engine/storage/MemoryStorage.h"

int main(int count, char** words) {
    using namespace hexwick;
    if (count != 2) return 2;
    const FolderStorage folder(words[1]);
    MemoryStorage copy;  // Loading would set a damaged file aside.
    if (folder.exists(SaveFile::NAME)) copy.write(SaveFile::NAME, folder.read(SaveFile::NAME));
    const std::optional<GameData> record = SaveFile(copy).load(Platform::Generic);
    if (record) std::cout << toJson(*record) << '\n';
    return record ? 0 : 1;
}
