/*
 * Builds the cards that introduce goals, special bubbles and items, and the stages of the
 * tutorials. Goals and special bubbles have their rows here, while items are read from the goods
 * tables; cardOf and getItemCard turn the two sources into the same InstructionCard. Texts are
 * kept as Phrase and called only while a card or stage is built, so a result holds finished
 * strings. A goods name serves as the item's card key, as its tutorial key in getTeachNode and as
 * its entry in getKeys, so the three have to agree.
 */
#include "app/data/InstructionData.h"

#include <span>

namespace hexwick::InstructionData {
namespace {

struct CardRow {
    // Part of the name of a saved flag, so renaming a key cuts the card off from the flags that
    // players have already saved.
    std::string_view key;
    int unlockLevel;
    // The bare name: cardOf adds the folder and the extension, so "bubble_ice" becomes
    // "popUp/bubble_ice.png".
    std::string_view picture;
    Phrase title;
    Phrase word;
};

// Rows stand in the order of LevelTypeNumber, because getLevelCard picks by the goal's number:
// BigBoss is 5 and belongs to the fifth row. Unlock levels therefore don't ascend.
constexpr std::array<CardRow, 5> levelTable{{
    {"1", 6, "choose_level_target_1", "COLLECT JIGSAW",
     "Complete level by showing the target number of jigsaws at the top "},
    {"2", 8, "choose_level_target_2", "SAVE OCEAN FRIENDS", "Complete level by rescuing all ocean friends"},
    {"3", 4, "choose_level_target_3", "RUDDER ROTATE",
     "Complete level by poping all the bubbles around the rudder"},
    {"4", 18, "choose_level_target_4", "SEA MONSTER", "Defeat Sea Monster by hitting with the same color"},
    {"5", 29, "choose_level_target_5", "SKARROW BOSS",
     "Boss is Super powerful. Hit with the specific color repeatedly until its blood volume gets to zero"},
}};

// Nothing here picks these rows by number, so their order decides only the order of the cards and
// keys handed out. The DIANCI row borrows its title from the goods table, which keeps bubble and
// item under one printed name.
constexpr std::array<CardRow, 12> speBubbleTable{{
    {"MUBAN", 13, "bubble_muban", "Plank", "Remove by poping bubbles around or using Props"},
    {"DIANCI", 27, "bubble_dianci", GoodsType[Goods::DIANCI].PrintName,
     "Lightning all the bubbles in a line"},
    {"YUN", 33, "bubble_yun", "Cloud", "Remove by hitting it or bubbles around it"},
    {"HARD", 46, "bubble_hard", "Shell  Bubble", "Need double strikes to remove"},
    {"XUANWO", 57, "bubble_xuanwo", "Twirl Bubble",
     "Suck up shooting bubble. Suck 3 bubbles to remove or pop  around to fall down"},
    {"DU", 68, "bubble_du", "Oil Bubble", "Deduct 3 bubbles in turret if hitted, pop around to fall down"},
    {"CAISE", 62, "bubble_caise", "Color fish", "Color changes after each shooting"},
    {"HAIXING", 81, "bubble_haixing", "Naughty Starfish",
     "Block the attached bubble from poping. Move position after each shooting. Clone a new one when shot on "
     "it."},
    {"HEYUN", 90, "bubble_hetun", "Angry Puffer", "Blast away around bubbles once get hit."},
    {"WUZEI", 101, "bubble_wuzei", "Rainbow Squid",
     "Rainbow Squid will change color of around bubbles every 4 shoots."},
    {"ICE", 105, "bubble_ice", "Ice Bubble",
     "Ice Bubble can be broke by hitting it or popping around bubbles. It will refreeze after 3 shoots."},
    {"PEARL", 131, "bubble_pearl", "Shiny Scallop",
     "Shiny Scallop will spit a normal bubble every two turns."},
}};

// getItemCard joins the two halves around the item's printed name, hence the space that ends the
// first and the line break that begins the second.
constexpr Phrase ITEM_WORD_1 = "Congratulations!\n You have unlocked ";
constexpr Phrase ITEM_WORD_2 = "\n2 free for you!";

constexpr Phrase WORD_BASE = "Link three or more of the same color bubbles to pop them";
constexpr Phrase WORD_JIAOHUAN = "Tap turret to switch Bubble";
constexpr Phrase WORD_FANTAN = "Use sidewall rebounce to reach higher place";
constexpr Phrase WORD_OPEN_ITEM_BOARD = "Click here to open item board";
constexpr Phrase WORD_SELECT_TIEM = "Tap item button to use\n";
constexpr Phrase WORD_SHOOT = "Tap anywhere to shoot";
constexpr Phrase WORD_GO_TO_NEXT_PAGE = "Tap arrow to next page";
constexpr Phrase WORD_PLAY = "Let's try it";

// Where the tutorials point: the item board in play, and the booster strip of the start card.
constexpr Vec2 ITEM_BOARD_BUTTON{445, 118};
// The slot of the play item whose Index is 1; the others follow at ITEM_SLOT_STEP.
constexpr Vec2 FIRST_ITEM_SLOT{52, 115};
constexpr Vec2 ITEM_SLOT_STEP{77, 0};
constexpr int BOOSTERS_PER_PAGE = 3;
constexpr double FIRST_BOOSTER_X = 130;
constexpr double BOOSTER_STEP = 110;
constexpr double NEXT_PAGE_X = 418;
// This and the next distance are subtracted from the y of the screen's centre, so the booster
// stages move with the screen's height.
constexpr double STRIP_BELOW_CENTER = 115;
constexpr double PLAY_BUTTON_BELOW_CENTER = 230;

// Goods without a line of their own give an empty string, not an error.
std::string getBuyInstruction(Goods item) {
    switch (item) {
        case Goods::BAIDA: return _i18n("Pop up any color of bubble.");
        case Goods::ZHADAN: return _i18n("Destroy around bubbles.");
        case Goods::YULEI: return _i18n("Destroy bubbles in a straight line.");
        case Goods::TONGSE: return _i18n("Destroy all bubbles which have same color with the bubble it hit.");
        case Goods::DIANCI: return _i18n("Destroy bubbles in a horizontal line.");
        case Goods::MIAOZHUNXIAN: return _i18n("Shoot with an accurate aiming line.");
        case Goods::SANQIU: return _i18n("Have an extra bubble to switch.");
        case Goods::JIAWU: return _i18n("Have 5 extra bubbles to shoot.");
        case Goods::JINZHANGYU: return _i18n("Start with two golden squids.");
        case Goods::DUNZHANGYU: return _i18n("Prevent your two initial squids from disappearing.");
        case Goods::XINGYUNZHANGYU: return _i18n("Miss hit will only lose you one squid.");
        default: return {};
    }
}

// Leaves BuyInstruction empty, as goals and special bubbles aren't sold.
InstructionCard cardOf(InstructionType tableType, const CardRow& row) {
    return {tableType,   row.key,   row.unlockLevel, "popUp/" + std::string(row.picture) + ".png",
            row.title(), row.word()};
}

std::vector<InstructionCard> cardsOf(InstructionType tableType, std::span<const CardRow> rows) {
    std::vector<InstructionCard> cards;
    for (const CardRow& row : rows) cards.push_back(cardOf(tableType, row));
    return cards;
}

std::vector<InstructionCard> cardsOf(std::span<const Goods> items) {
    std::vector<InstructionCard> cards;
    for (const Goods item : items) cards.push_back(getItemCard(item));
    return cards;
}

// Leaves notBlack false, so the screen is darkened around the item that has to be tapped.
TeachStage selectStage(const GoodsRow& item, Vec2 position) {
    return {position, 1.5, WORD_SELECT_TIEM() + item.PrintName()};
}

// Three steps: open the board, tap the item, shoot. Only the last sets notBlack, so that the
// player can aim freely. Slots count from Index 1: an item with Index 3 is pointed at in x = 52 +
// 77 * 2 = 206.
std::vector<TeachStage> playItemStages(const GoodsRow& item) {
    // Blitz clears the row that it lands in, so its lesson aims at the side.
    const bool isBlitz = item.Name == GoodsType[Goods::DIANCI].Name;
    return {{ITEM_BOARD_BUTTON, 1.4, WORD_OPEN_ITEM_BOARD()},
            selectStage(item, FIRST_ITEM_SLOT + ITEM_SLOT_STEP * (item.Index - 1)),
            isBlitz ? TeachStage{{470, 380}, 1, WORD_SHOOT(), true}
                    : TeachStage{{240, 360}, 1.5, WORD_SHOOT(), true}};
}

// For a booster with Index 5 and a centerY of 400, the strip lies at y = 285 and the column is (5
// - 1) % 3 = 1, so x = 130 + 110 = 240. As 5 is beyond the first page, the arrow's stage comes
// before the booster's own; Index 3 would need no arrow.
std::vector<TeachStage> boosterStages(const GoodsRow& booster, double centerY) {
    const double stripY = centerY - STRIP_BELOW_CENTER;
    const int column = (booster.Index - 1) % BOOSTERS_PER_PAGE;
    std::vector<TeachStage> stages;
    if (booster.Index > BOOSTERS_PER_PAGE)
        stages.push_back({{NEXT_PAGE_X, stripY}, 0.7, WORD_GO_TO_NEXT_PAGE()});
    stages.push_back(selectStage(booster, {FIRST_BOOSTER_X + BOOSTER_STEP * column, stripY}));
    stages.push_back({{CONFIG_SCREEN_WIDTH / 2, centerY - PLAY_BUTTON_BELOW_CENTER}, 1, WORD_PLAY(), true});
    return stages;
}

}  // namespace

std::vector<InstructionCard> getLevelTable() {
    return cardsOf(InstructionType::Level, levelTable);
}

std::vector<InstructionCard> getPlayItemTable() {
    return cardsOf(PLAY_ITEMS);
}

std::vector<InstructionCard> getSpeBubbleTable() {
    return cardsOf(InstructionType::SpeBubble, speBubbleTable);
}

std::vector<InstructionCard> getBoosterItemTable() {
    return cardsOf(BOOSTER_ITEMS);
}

// The goal's number is passed as a row number counted from 1, which ties the enum to the order of
// levelTable.
InstructionCard getLevelCard(LevelTypeNumber goal) {
    return cardOf(InstructionType::Level, nearestRow(levelTable, static_cast<int>(goal)));
}

// Whatever isn't a play item is labelled a booster, so currency must not be passed in.
InstructionCard getItemCard(Goods item) {
    const GoodsRow& row = GoodsType[item];
    return {.tableType =
                row.Kind == GoodsKind::PlayItem ? InstructionType::PlayItem : InstructionType::BoosterItem,
            .key = row.Name,
            .UnlockLevel = row.UnlockLevel,
            .PicturePath = getBigPicture(item),
            .Title = row.PrintName(),
            .Word = ITEM_WORD_1() + row.PrintName() + ITEM_WORD_2(),
            .BuyInstruction = getBuyInstruction(item)};
}

// The three basic lessons are matched first; any other key is looked up among the goods names. Of
// the basic ones, only JIAOHUAN darkens the screen, as it asks for a tap on the turret itself.
std::vector<TeachStage> getTeachNode(std::string_view key, double screenHeight) {
    if (key == "JIBEN") return {{{280, 420}, 1.5, WORD_BASE(), true}};
    if (key == "JIAOHUAN") return {{{240, 200}, 3, WORD_JIAOHUAN()}};
    if (key == "FANTAN") return {{{470, 500}, 1.5, WORD_FANTAN(), true}};

    const auto item = std::ranges::find(GoodsType, key, &GoodsRow::Name);
    // Currency has a row among the goods but no tutorial, so it is answered like an unknown key.
    if (item == GoodsType.end() || item->Kind == GoodsKind::Currency) return {};
    return item->Kind == GoodsKind::PlayItem ? playItemStages(*item) : boosterStages(*item, screenHeight / 2);
}

// Teach gathers three sources in a fixed order: basic lessons, play items, boosters. The other
// types take one table each.
std::vector<std::string_view> getKeys(InstructionType tableType) {
    std::vector<std::string_view> keys;
    // Appends to `keys` and never clears it, which lets several calls add up for Teach.
    const auto takeIf = [&](bool isWanted, const auto& rows, auto keyOf) {
        if (isWanted) std::ranges::transform(rows, std::back_inserter(keys), keyOf);
    };
    const auto nameOf = [](Goods item) { return GoodsType[item].Name; };
    const bool isTeach = tableType == InstructionType::Teach;
    takeIf(tableType == InstructionType::Level, levelTable, &CardRow::key);
    takeIf(tableType == InstructionType::SpeBubble, speBubbleTable, &CardRow::key);
    // The array is a temporary, but its views point at string literals, so the collected keys
    // outlive it.
    takeIf(isTeach, getBaseTable(), &BaseLesson::TeachIndex);
    takeIf(isTeach || tableType == InstructionType::PlayItem, PLAY_ITEMS, nameOf);
    takeIf(isTeach || tableType == InstructionType::BoosterItem, BOOSTER_ITEMS, nameOf);
    return keys;
}

}  // namespace hexwick::InstructionData
