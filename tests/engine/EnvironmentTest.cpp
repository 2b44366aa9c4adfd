/*
 * Checks what is derived from environment variables: the device's language, screen size and id,
 * and the folder for its data. Each test hands in its own map of variables, so the process's real
 * ones play no part. The id is also kept in a storage, which is why that test holds on to one
 * across calls.
 */
#include <gmock/gmock.h>

#include "engine/core/Environment.h"
#include "engine/storage/MemoryStorage.h"

namespace hexwick {
namespace {

DeviceInfo deviceWith(const Environment::Variables& variables) {
    MemoryStorage storage;
    return Environment(variables).describeDevice(storage);
}

TEST(Environment, TheFirstLocaleThatIsSetChoosesTheLanguage) {
    EXPECT_EQ(deviceWith({}).language, "en");
    // An empty variable counts as unset, so LANG decides here. Below, LC_ALL is set and outranks
    // LANG.
    EXPECT_EQ(deviceWith({{"LANG", "zh_CN.UTF-8"}, {"LC_ALL", ""}}).language, "cn");
    EXPECT_EQ(deviceWith({{"LANG", "zh_CN.UTF-8"}, {"LC_ALL", "de_DE"}}).language, "en");
}

// The levels were made for 800 points and taller, so a squatter window shows 800 points between bars.
TEST(Environment, TheScreenIs480PointsWideAndFrom800To1152High) {
    // The height is scaled along with the width and then held in range: 1080x1920 gives 1920 * 480
    // / 1080 = 853, while 1920x1080 gives 270, which is raised to 800.
    const std::pair<const char*, int> heights[] = {{"", 800},          {"480x854", 854},  {"1080x1920", 853},
                                                   {"480x799", 800},   {"480x640", 800},  {"1920x1080", 800},
                                                   {"480x1300", 1152}, {"480x1151", 1151}};
    for (const auto& [setting, height] : heights) {
        EXPECT_EQ(deviceWith({{"HEXWICK_SCREEN", setting}}).screen, Size(480, height)) << setting;
    }
}

TEST(Environment, ABadSettingIsNamed) {
    // In order: no height, a zero width, a third number, a number too large for an int, and an
    // unknown name.
    const std::pair<std::string, std::string> settings[] = {
        {"HEXWICK_SCREEN", "480"},       {"HEXWICK_SCREEN", "0x800"},
        {"HEXWICK_SCREEN", "480x800x2"}, {"HEXWICK_SCREEN", "480x99999999999"},
        {"HEXWICK_PLATFORM", "toaster"},
    };
    for (const auto& setting : settings) {
        EXPECT_THAT([&] { deviceWith({setting}); },
                    testing::ThrowsMessage<SetupError>(testing::HasSubstr(setting.first)));
    }
}

TEST(Environment, TheDataFolderIsTheUsers) {
    const auto folderWith = [](const Environment::Variables& variables) {
        return Environment(variables).getDataFolder();
    };
    EXPECT_EQ(folderWith({{"HOME", "/me"}, {"XDG_DATA_HOME", "/data"}}), "/data/hexwick");
    // A relative XDG_DATA_HOME is passed over in favour of HOME.
    EXPECT_EQ(folderWith({{"HOME", "/me"}, {"XDG_DATA_HOME", "relative"}}), "/me/.local/share/hexwick");
    EXPECT_THROW(folderWith({}), SetupError);
}

TEST(Environment, TheDeviceIdIsRandomAndMadeOnce) {
    const Environment environment(Environment::Variables{});
    MemoryStorage storage;
    // This is not 32 hex digits, so a new id must replace it, and the second call must read that
    // one back.
    storage.write("device-id", "damaged&level=160");
    const std::string id = environment.describeDevice(storage).id;
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(environment.describeDevice(storage).id, id);

    MemoryStorage readOnly;
    readOnly.setReadOnly(true);
    // An id that cannot be stored does not make the call fail.
    EXPECT_NE(environment.describeDevice(readOnly).id, id);
}

}  // namespace
}  // namespace hexwick
