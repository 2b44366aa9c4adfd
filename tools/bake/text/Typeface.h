// The outlines of an installed font, read with FreeType.
#pragma once

#include <memory>
#include <string>

#include <cairo.h>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace hexwick::bake {

class Typeface {
public:
    /// `name` is as fontconfig takes it: "Dosis:style=ExtraBold". `em` is in points.
    Typeface(const std::string& name, double em);

    bool has(char32_t character) const;

    /// How a character sits on its baseline, in points, with y down.
    struct Measures {
        double left = 0, top = 0, right = 0, bottom = 0;
        double advance = 0;
    };
    Measures measure(char32_t character) const;

    /// Adds the character's outline to the pen's path, with its origin at the pen's.
    void trace(char32_t character, cairo_t* pen) const;

private:
    void load(char32_t character) const;

    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> library;
    /// Freed with the library.
    FT_FaceRec_* face = nullptr;
    double pointsPerUnit = 0;
};

}  // namespace hexwick::bake
