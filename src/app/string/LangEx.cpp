/*
 * Chooses texts, fonts and picture names by the device's language: Chinese for "cn", English for
 * anything else. Language loads the catalogue that _i18n later reads.
 */
#include "app/string/LangEx.h"

#include "app/string/Language.h"
#include "engine/Engine.h"
#include "engine/resources/MissingAssets.h"
#include "engine/resources/Resources.h"

namespace hexwick {
namespace {

constexpr std::string_view CHINESE_CATALOGUE = "i18n/zh_CN.mo";

}  // namespace

Language::Language() {
    const Resources& resources = engine().resources();
    // Without the file the catalogue stays as it was default-made, and the game still starts.
    if (isChinese() && resources.exists(CHINESE_CATALOGUE)) {
        catalogue = Catalogue(resources.read(CHINESE_CATALOGUE), CHINESE_CATALOGUE);
    }
}

bool isChinese() {
    return engine().device().language == "cn";
}

std::string T_LANG() {
    return isChinese() ? "language/zh-CN/" : "language/en-US/";
}

std::string FONT_LANG() {
    return isChinese() ? "_CN" : "_EN";
}

std::string getWordFrame(std::string_view name) {
    // Only Chinese has a suffix here, unlike in FONT_LANG: "ok" gives "ok_CN.png" or "ok.png".
    return std::string(name) + (isChinese() ? "_CN.png" : ".png");
}

std::string _i18n(std::string_view text) {
    // The source texts are the English ones, so they need no lookup.
    if (!isChinese()) return std::string(text);
    const Catalogue& catalogue = engine().service<Language>().getCatalogue();
    if (!catalogue.getEntries().contains(text))
        engine().missingAssets().report("the Chinese for \"" + std::string(text) + "\"");
    return catalogue.translate(text);
}

}  // namespace hexwick
