// libFuzzer's way into everything that reads bytes from outside. HEXWICK_READER says which; scripts/fuzz runs
// them. A reader may refuse its input in the way that it promises, and in no other.
#include <cstdint>
#include <cstdlib>
#include <map>

#include "app/data/GameDataJson.h"
#include "app/data/LevelFile.h"
#include "app/data/Recolor.h"
#include "app/data/StoreMessages.h"
#include "app/string/Font.h"
#include "app/string/TextLayout.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/resources/Catalogue.h"
#include "engine/storage/Xxtea.h"
#include "sim/headless/HeadlessGame.h"

namespace hexwick {
namespace {

// A record that parses must survive being written out and parsed again. An empty second result
// differs from the first too, so it also ends in abort, which libFuzzer reports as a crash.
void readSave(std::string_view bytes) {
    std::ignore = xxteaDecrypt(bytes, "any key");
    const std::optional<GameData> record = fromJson(bytes, Platform::Generic);
    if (record && fromJson(toJson(*record), Platform::Generic) != record) std::abort();
}

void readLevels(std::string_view bytes) {
    Random random;
    for (const LevelDataTable& record : Level::parse("levels", bytes)) std::ignore = recolor(record, random);
}

void readStoreMessage(std::string_view bytes) {
    // Static, so the game is built for the first input and kept for the later ones.
    static const sim::HeadlessGame game;  // The packs' titles are translated.
    for (const Platform platform : {Platform::Android, Platform::WP8}) {
        std::ignore = readProductList(bytes, platform);
        const std::optional<GemPurchase> purchase = readPurchase(bytes, platform);
        if (purchase && purchase->amount <= 0) std::abort();
    }
}

void readCatalogue(std::string_view bytes) {
    std::ignore = Catalogue(bytes, "catalogue").translate("Level");
}

void readFont(std::string_view bytes) {
    const Font font = parseFont(bytes, "font");
    std::ignore = layOutText(font, "10 / 25 X\n$4.99", {.width = 60, .wordWrap = true});
    // Half the size is never past the end, so substr cannot throw, even for empty input. Of 100
    // bytes it takes those from 50 to 69, of 7 the last four.
    std::ignore = layOutText(font, bytes.substr(bytes.size() / 2, 20), {.width = 60});
}

}  // namespace
}  // namespace hexwick

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hexwick;
    // The reader is looked up once per process. A name that is not in the map makes at() throw
    // outside the try below, so the run stops instead of testing nothing.
    static const auto read = std::map<std::string, void (*)(std::string_view)>{
        {"save", readSave},
        {"levels", readLevels},
        {"store", readStoreMessage},
        {"catalogue", readCatalogue},
        {"font", readFont}}.at(std::getenv("HEXWICK_READER"));
    // Only a FileError counts as a refusal; another exception leaves the function and is reported
    // as a crash.
    try {
        read({reinterpret_cast<const char*>(data), size});
    } catch (const FileError&) {
    }
    return 0;
}
