/*
 * Finds what a loaded JSON value holds beyond the known one, and merges it back later. The two
 * functions walk objects by key and arrays by place, and null means that nothing is unknown there.
 */
#include "app/data/UnknownFields.h"

namespace hexwick {

using nlohmann::json;

json findUnknownFields(const json& loaded, const json& known) {
    json unknown;
    if (loaded.is_object() && known.is_object()) {
        for (const auto& [key, value] : loaded.items()) {
            const auto mine = known.find(key);
            json rest = mine == known.end() ? value : findUnknownFields(value, *mine);
            if (!rest.is_null()) unknown[key] = std::move(rest);
        }
    } else if (loaded.is_array() && known.is_array()) {
        // A list's entries are known by their places, so what is new stays in its place.
        for (std::size_t i = 0; i < loaded.size(); ++i) {
            json rest = i < known.size() ? findUnknownFields(loaded[i], known[i]) : loaded[i];
            // Writing past the end pads with nulls: loaded [1,2,3] against known [1,2] gives
            // [null,null,3].
            if (!rest.is_null()) unknown[i] = std::move(rest);
        }
    }
    return unknown;
}

void putBackUnknownFields(json& known, const json& unknown) {
    if (unknown.is_object() && known.is_object()) {
        // A key that `known` lacks is created as null, which the last branch then fills.
        for (const auto& [key, value] : unknown.items()) putBackUnknownFields(known[key], value);
    } else if (unknown.is_array() && known.is_array()) {
        for (std::size_t i = 0; i < unknown.size(); ++i) {
            if (i >= known.size()) known[i] = nullptr;
            putBackUnknownFields(known[i], unknown[i]);
        }
    } else if (known.is_null()) {
        // Only a null is replaced, so a known value wins over an unknown one.
        known = unknown;
    }
}

}  // namespace hexwick
