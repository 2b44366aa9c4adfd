/*
 * Scans the text for its depth before the parser builds anything, and turns a parse failure into
 * an empty result.
 */
#include "engine/resources/Json.h"

namespace hexwick {
namespace {

constexpr int MAX_DEPTH = 64;

bool nestsTooDeeply(std::string_view text) {
    int depth = 0;
    bool quoted = false;
    // Stops at the 65th open bracket, however long the text.
    for (std::size_t i = 0; i < text.size() && depth <= MAX_DEPTH; ++i) {
        const char c = text[i];
        // Skips the escaped character, so that \" does not end a string and expose the brackets
        // inside it.
        if (c == '\\') ++i;
        if (c == '"') quoted = !quoted;
        if (!quoted) depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
    return depth > MAX_DEPTH;
}

}  // namespace

std::optional<nlohmann::json> parseJson(std::string_view text) {
    if (nestsTooDeeply(text)) return std::nullopt;
    auto value = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) return std::nullopt;
    return std::optional<nlohmann::json>(std::in_place, std::move(value));
}

}  // namespace hexwick
