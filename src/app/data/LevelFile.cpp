/*
 * Turns the XML of a level file into records, checking each value as it is taken. parse finds the
 * level elements, and readLevel draws the fields from a FieldReader that moves on by one element
 * per read. The order of the calls is thus the file format itself, and the first bad value ends
 * the whole parse with a FileError.
 */
#include "app/data/LevelFile.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/resources/Xml.h"

namespace hexwick::Level {
namespace {

constexpr int MOST = std::numeric_limits<int>::max();
constexpr std::string_view BLANKS = " \t\r\n";
constexpr std::string_view LAYOUT_FIELD = "gameBubbleTable";
/// A level that loads no shot never ends, as its end waits for the last one.
constexpr int LEAST_SHOTS = 1;

/// Takes the fields of one level element, one after the other.
class FieldReader {
public:
    // Keeps views and a node, not copies, so the file name and the document must outlive the
    // reader.
    FieldReader(std::string_view fileName, std::size_t position, pugi::xml_node level)
        : fileName(fileName), position(position), next(level.first_child()) {}

    Layout layout() {
        const std::string_view rows = text(LAYOUT_FIELD);
        for (const char code : rows) {
            if (code != ';' && !isBubbleTypeCode(code))
                fail(LAYOUT_FIELD, fmt::format("has the unknown code '{}'", code));
        }
        return Layout(rows);
    }

    // The whole text has to be consumed, so "12x" fails. The check for finite values is needed
    // because from_chars also accepts "inf" and "nan".
    double number(std::string_view field) {
        const std::string_view digits = text(field);
        const char* const last = digits.data() + digits.size();
        double value = 0;
        const auto [end, error] = std::from_chars(digits.data(), last, value);
        if (error != std::errc() || end != last || !std::isfinite(value)) fail(field, "is not a number");
        return value;
    }

    // Goes through double, so "5.0" counts as 5. The range is checked before the cast, which would
    // be undefined for a value that int can't hold.
    int whole(std::string_view field, int least = 0, int most = MOST) {
        const double value = number(field);
        if (value != std::floor(value) || value < least || value > most) {
            fail(field, most == MOST ? fmt::format("is not a whole number of {} or more", least)
                                     : fmt::format("is not a whole number from {} to {}", least, most));
        }
        return static_cast<int>(value);
    }

    // Any number other than those of Permuted and Scattered means AsStored.
    RandomType randomType() {
        const double value = number("randomType");
        if (value == static_cast<int>(RandomType::Permuted)) return RandomType::Permuted;
        return value == static_cast<int>(RandomType::Scattered) ? RandomType::Scattered
                                                                : RandomType::AsStored;
    }

private:
    // Takes the next element whatever its name; `field` serves only the error message. Past the
    // last element the node is null and its value empty, so a short record is reported as missing
    // a field.
    std::string_view text(std::string_view field) {
        const std::string_view value = next.child_value();
        const std::size_t first = value.find_first_not_of(BLANKS);
        if (first == std::string_view::npos) fail(field, "is missing");
        next = next.next_sibling();
        return value.substr(first, value.find_last_not_of(BLANKS) + 1 - first);
    }

    // Gives messages such as "level 12: levelType is not a whole number from 1 to 8".
    [[noreturn]] void fail(std::string_view field, std::string_view problem) const {
        throw FileError(fileName, fmt::format("level {}: {} {}", position, field, problem));
    }

    std::string_view fileName;
    // Counted from 1 in the file, independent of the record's own `level` field.
    std::size_t position;
    pugi::xml_node next;
};

// Reordering or skipping a read would shift every later field by one element.
LevelDataTable readLevel(FieldReader fields) {
    LevelDataTable record{.gameBubbleTable = fields.layout()};
    record.level = fields.whole("level");
    record.randomType = fields.randomType();
    // Only a scattered level reads its number of colours; the others may carry anything.
    record.bubbleTypeNum = record.randomType == RandomType::Scattered
                               ? fields.whole("bubbleTypeNum", 1, BUBBLE_TOTAL_TYPE)
                               : fields.whole("bubbleTypeNum");
    record.equipBubble = fields.whole("equipBubble", LEAST_SHOTS);
    // The range check keeps the cast to declared level types.
    record.levelType = LevelType{fields.whole("levelType", 1, static_cast<int>(LevelType::BigBoss))};
    record.levelTarget = fields.whole("levelTarget");
    record.uniqueValue = fields.number("uniqueValue");
    // Three consecutive elements, one for each star.
    for (int& score : record.starTable) score = fields.whole("starTable");
    return record;
}

}  // namespace

// Levels lie two elements below the root. If those are absent, pugixml's null nodes have no
// children and the result is empty, without an error.
std::vector<LevelDataTable> parse(std::string_view fileName, std::string_view xml) {
    const pugi::xml_document document = parseXml(xml, fileName);
    std::vector<LevelDataTable> records;
    for (const pugi::xml_node level : document.document_element().first_child().first_child().children()) {
        records.push_back(readLevel({fileName, records.size() + 1, level}));
    }
    return records;
}

}  // namespace hexwick::Level
