/*
 * Turns SVG drawings with instructions into finished pictures, and pictures into render jobs. The
 * instructions outside the root element are run first and give a list of scopes, one for each
 * variant. For each scope that the root's condition keeps, the name is worked out, the children
 * are expanded and the result is wrapped in a complete <svg>. Files are read in parallel but
 * returned in the order given.
 */
#include "bake/art/Drawing.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "bake/art/Kit.h"
#include "bake/art/Renderer.h"
#include "bake/core/Parallel.h"
#include "bake/core/Text.h"

namespace hexwick::bake {
namespace {

// In points, before any scaling to pixels.
constexpr double LONGEST_SIDE = 8192;

// Starts with one empty scope, so a drawing without <?each?> still gives one picture.
struct Variants {
    std::string namePattern;
    std::vector<Scope> scopes{1};
};

std::vector<Scope> multiplied(const std::vector<Scope>& scopes, const std::vector<ValueList>& lists) {
    std::vector<Scope> product;
    for (const Scope& scope : scopes) {
        // Each scope so far is combined with each turn: two scopes with three turns apiece make
        // six. The turns are worked out within the scope, whose values stay in front of the new
        // ones.
        for (const Scope& turn : inStep(lists, scope)) {
            Scope& variant = product.emplace_back(scope);
            variant.insert(variant.end(), turn.begin(), turn.end());
        }
    }
    if (product.empty()) throw BakeError("<?each?> lists no values");
    return product;
}

// Instructions take effect in document order. A <?let?> changes only the scopes that exist by
// then, and a later <?each?> copies its values into each new variant. The name pattern is stored
// as written and filled in later for each scope, and the last one given wins.
void applyInstruction(pugi::xml_node instruction, Variants& variants) {
    const std::string_view kind = instruction.name();
    const std::vector<ValueList> settings = settingsOf(instruction);
    if (kind == "each") {
        variants.scopes = multiplied(variants.scopes, settings);
    } else if (kind == "let") {
        for (Scope& scope : variants.scopes) applyLet(instruction, scope);
    } else if (kind == "bake" && settings.size() == 1 && settings[0].name == "name") {
        variants.namePattern = settings[0].values;
    } else {
        throw BakeError(fmt::format("unknown instruction <?{} {}?>", kind, instruction.value()));
    }
}

Variants variantsOf(const SvgFile& file, const Path& path) {
    // Without a <?bake?>, gem.svg gives a picture named "gem", so a drawing with several variants
    // has to set a pattern.
    Variants variants{.namePattern = path.stem().string()};
    for (const pugi::xml_node node : file.getDocument().children()) {
        if (node.type() != pugi::node_pi) continue;
        within(file.placeOf(node), [&] { applyInstruction(node, variants); });
    }
    return variants;
}

double sideOf(pugi::xml_node root, const char* side, const Scope& scope) {
    // A side that can't be read counts as 0 and is refused like one that is too long.
    const double points = parseNumber(interpolate(root.attribute(side).value(), scope)).value_or(0);
    if (points <= 0 || points > LONGEST_SIDE)
        throw BakeError(fmt::format("<svg> needs a {} in points", side));
    return points;
}

/// The root's attributes, with the defaults that every drawing shares.
Markup rootAttributes(pugi::xml_node root, const Picture& picture, const Scope& scope) {
    // A map, so that the root's own attributes replace the defaults and are written in a fixed
    // order. The text goes into the job's key, which should change only when the drawing does.
    std::map<std::string, std::string> attributes{
        {"xmlns", "http://www.w3.org/2000/svg"},
        {"xmlns:xlink", "http://www.w3.org/1999/xlink"},
        {"viewBox", fmt::format("0 0 {} {}", picture.width, picture.height)},
        {"stroke-linejoin", "round"},
        {"stroke-linecap", "round"}};
    for (const pugi::xml_attribute own : root.attributes())
        attributes[own.name()] = interpolate(own.value(), scope);
    // The condition is for the baker, not part of the finished SVG.
    attributes.erase("if");
    Markup markup;
    for (const auto& [name, value] : attributes) markup.addAttribute(name, value);
    return markup;
}

void compose(Picture& picture, pugi::xml_node root, Markup body, const Kit& kit, const Scope& scope) {
    // Both sides must be set before rootAttributes reads them for the default viewBox.
    picture.width = sideOf(root, "width", scope);
    picture.height = sideOf(root, "height", scope);
    Markup attributes = rootAttributes(root, picture, scope);
    // What the root refers to is merged in before kit.complete looks at the body, so that it is
    // taken into account too.
    body.references.merge(attributes.references);
    body.classes.merge(attributes.classes);
    picture.svg = fmt::format("<svg{}>{}</svg>", attributes.text, kit.complete(body));
}

std::string nameOf(const Variants& variants, const Scope& scope) {
    std::string name = interpolate(variants.namePattern, scope);
    // The name becomes a path. One leading slash is allowed and is removed by destinationOf, but
    // after "//" a slash would remain and make the path absolute; ".." could lead out of the
    // output folder.
    if (name.empty() || name.find("..") != name.npos || name.starts_with("//")) {
        throw BakeError(fmt::format("a picture can't be named '{}'", name));
    }
    return name;
}

std::vector<Picture> readDrawing(const Path& path, const Kit& kit) {
    const SvgFile file(path);
    const pugi::xml_node root = file.getRoot();
    Templates templates = templatesOf(file);
    templates.insert(kit.getTemplates().begin(), kit.getTemplates().end());
    const Variants variants = variantsOf(file, path);
    std::vector<Picture> pictures;
    for (const Scope& scope : variants.scopes) {
        // Tested before the name is made, so a variant that is left out needs neither a valid name
        // nor one of its own.
        if (!within(path.string(), [&] { return isKept(root, scope); })) continue;
        Picture picture{.source = path,
                        .name = within(path.string(), [&] { return nameOf(variants, scope); })};
        // Compares only the variants of this drawing; clashes between the frames of different
        // drawings are found by artJobs.
        if (std::ranges::count(pictures, picture.name, &Picture::name) > 0) {
            throw BakeError(fmt::format("{}: two variants are named {}", path.string(), picture.name));
        }
        Markup body = expandChildren(file, root, templates, scope);
        within(path.string(), [&] { compose(picture, root, std::move(body), kit, scope); });
        pictures.push_back(std::move(picture));
    }
    return pictures;
}

}  // namespace

std::vector<Picture> readDrawings(const std::vector<Path>& files, const Kit& kit) {
    // One slot per file, so tasks don't share a list, and the order of the result doesn't depend
    // on which finishes first.
    std::vector<std::vector<Picture>> drawings(files.size());
    inParallel(files.size(), [&](size_t i) { drawings[i] = readDrawing(files[i], kit); });
    std::vector<Picture> pictures;
    for (std::vector<Picture>& drawing : drawings) std::ranges::move(drawing, std::back_inserter(pictures));
    return pictures;
}

Job pictureJob(Picture picture, double zoom) {
    const auto pixels = [zoom](double points) {
        // At least one pixel, so that a tiny side or zoom never gives an empty image.
        return std::max(1, int(std::lround(points * PIXELS_PER_POINT * zoom)));
    };
    const int width = pixels(picture.width);
    const int height = pixels(picture.height);
    // The key holds the pixel size and the finished SVG but not the source, so moving a drawing
    // doesn't change it. Initializers run in order, so the key reads the SVG before the lambda
    // takes it. The outputs are left for the caller to set.
    return {.source = picture.source.string(),
            .key = keyOf({"picture 1", fmt::format("{}x{}", width, height), picture.svg}),
            .make = [svg = std::move(picture.svg), width, height](const auto&) {
                return Products{renderSvg(svg, width, height).toPng()};
            }};
}

}  // namespace hexwick::bake
