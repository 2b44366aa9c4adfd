/*
 * Draws sound files as a grid of cells, each with a caption, a waveform and a spectrogram, and
 * writes the grid as a PNG. drawSoundSheet() moves the pen's origin to each cell in turn, and the
 * drawing functions below it work from that origin. A cell is painted one pixel column at a time:
 * the column's slice of samples gives the wave, and a Fourier transform around the slice's start
 * gives the spectrum.
 */
#include "bake/audio/SoundSheet.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include <fmt/core.h>

#include "bake/audio/Loudness.h"
#include "bake/audio/SoundFile.h"
#include "bake/core/Files.h"
#include "bake/picture/Canvas.h"

namespace hexwick::bake::audio {
namespace {

constexpr int SHEET_WIDTH = 1920;
constexpr int MOST_COLUMNS = 7;
constexpr int GAP = 8;
constexpr int CAPTION_HEIGHT = 30;
constexpr int WAVE_HEIGHT = 50;
constexpr int SPECTRUM_HEIGHT = 100;
constexpr int CELL_HEIGHT = CAPTION_HEIGHT + WAVE_HEIGHT + SPECTRUM_HEIGHT + GAP;
constexpr std::size_t WINDOW = 1024;
constexpr double LOWEST_HERTZ = 80;
constexpr double HIGHEST_HERTZ = 16000;
constexpr double DARKEST_DECIBELS = -80;

using Spectrum = std::vector<std::complex<double>>;

/// The fast Fourier transform, of a power of two of values.
Spectrum transform(Spectrum values) {
    const std::size_t half = values.size() / 2;
    // A single value is its own transform, which ends the recursion.
    if (half == 0) return values;
    Spectrum even, odd;
    for (std::size_t i = 0; i < values.size(); ++i) (i % 2 ? odd : even).push_back(values[i]);
    even = transform(std::move(even));
    odd = transform(std::move(odd));
    for (std::size_t i = 0; i < half; ++i) {
        // The odd half lags by one sample, so its terms are turned before joining. One product
        // serves two outputs, as the turn for i + half is the same with its sign reversed.
        const auto turned = odd[i] * std::polar(1.0, -TAU * i / values.size());
        values[i] = even[i] + turned;
        values[i + half] = even[i] - turned;
    }
    return values;
}

Spectrum spectrumAround(const Signal& signal, std::size_t centre) {
    Spectrum values(WINDOW);
    for (std::size_t i = 0; i < WINDOW; ++i) {
        // Places before or after the signal stay zero. The first test adds instead of subtracting
        // because an unsigned difference would wrap round.
        if (centre + i < WINDOW / 2 || centre + i - WINDOW / 2 >= signal.size()) continue;
        // A Hann window, which fades both ends to limit leakage between bins. It is scaled so that
        // a sine of amplitude 1 centred on a bin reads 1, or 0 dB.
        values[i] = signal[centre + i - WINDOW / 2] * (1 - std::cos(TAU * i / WINDOW)) * 2 / WINDOW;
    }
    return transform(std::move(values));
}

void fillColumn(cairo_t* pen, int x, double top, double height) {
    cairo_rectangle(pen, x, top, 1, height);
    cairo_fill(pen);
}

void drawWaveColumn(cairo_t* pen, int x, const Signal& slice) {
    const auto [least, most] = std::ranges::minmax(slice);
    cairo_set_source_rgb(pen, 0.3, 0.85, 0.8);
    // A sample of 1 lies at the top of the band, 0 in the middle and -1 at the bottom. The extra
    // half pixel keeps silence visible as a thin line.
    fillColumn(pen, x, CAPTION_HEIGHT + (1 - most) * WAVE_HEIGHT / 2, 0.5 + (most - least) * WAVE_HEIGHT / 2);
}

void drawSpectrumColumn(cairo_t* pen, int x, const Spectrum& spectrum) {
    // Runs from high to low because y grows downwards. Row 0 is 16000 Hz, bin 372; row 50 is about
    // 1131 Hz, bin 26. All bins used lie in the lower half of the transform, the half that holds
    // distinct frequencies for real input.
    const Sweep axis{{HIGHEST_HERTZ, LOWEST_HERTZ}};
    for (int y = 0; y < SPECTRUM_HEIGHT; ++y) {
        const auto bin = std::lround(axis.at(1.0 * y / SPECTRUM_HEIGHT) * WINDOW / SAMPLE_RATE);
        // 0 dB gives heat 1, -40 dB gives 0.5, and -80 dB or less gives 0.
        const double heat = std::max(0.0, 1 - toDecibels(std::abs(spectrum[bin])) / DARKEST_DECIBELS);
        // Cairo clamps each colour to 0..1, so heat climbs from black through violet and orange to
        // yellow.
        cairo_set_source_rgb(pen, 1.8 * heat, 2.4 * heat - 0.9, 0.5 * std::sin(TAU * heat) + 0.3 * heat);
        fillColumn(pen, x, CAPTION_HEIGHT + WAVE_HEIGHT + y, 1);
    }
}

void drawCaption(cairo_t* pen, const std::string& name, const Sound& sound) {
    const std::string figures =
        fmt::format("{:.2f} s   peak {:.1f} dB   {:.1f} LUFS", toSeconds(sound.front().size()),
                    toDecibels(peakOf(sound)), loudnessOf(sound));
    cairo_set_source_rgb(pen, 1, 0.94, 0.8);
    cairo_set_font_size(pen, 13);
    cairo_move_to(pen, 0, CAPTION_HEIGHT / 2.0);
    cairo_show_text(pen, name.c_str());
    cairo_move_to(pen, 0, CAPTION_HEIGHT);
    cairo_show_text(pen, figures.c_str());
}

void drawCell(cairo_t* pen, const std::string& path, int width) {
    const Sound sound = loadSound(path);
    // Only the first channel is drawn, while the caption's peak and loudness are taken from the
    // whole sound.
    const Signal& signal = sound.front();
    drawCaption(pen, Path(path).stem(), sound);
    for (int x = 0; x < width; ++x) {
        const std::size_t start = signal.size() * x / width;
        const std::size_t end = signal.size() * (x + 1) / width;
        // With fewer samples than columns some slices are empty, and an empty slice has no least
        // or most.
        if (start < end) drawWaveColumn(pen, x, Signal(signal.begin() + start, signal.begin() + end));
        drawSpectrumColumn(pen, x, spectrumAround(signal, start));
    }
}

}  // namespace

void drawSoundSheet(const std::vector<std::string>& soundPaths, const std::string& picturePath) {
    const int count = static_cast<int>(soundPaths.size());
    // Ten sounds give 3 columns of 640 pixels and, rounding up, 4 rows of 188. The lower bound of
    // 1 keeps an empty list from dividing by zero.
    const int columns = std::clamp(static_cast<int>(std::sqrt(count)), 1, MOST_COLUMNS);
    const int cellWidth = SHEET_WIDTH / columns;
    const int height = (count + columns - 1) / columns * CELL_HEIGHT;
    const Canvas canvas(SHEET_WIDTH, height);
    cairo_t* pen = canvas.getPen();
    cairo_paint(pen);
    for (int i = 0; i < count; ++i) {
        // Translations add up, so each cell starts again from the sheet's own corner.
        cairo_identity_matrix(pen);
        const int left = i % columns * cellWidth + GAP / 2;
        const int top = i / columns * CELL_HEIGHT;
        cairo_translate(pen, left, top);
        drawCell(pen, soundPaths[i], cellWidth - GAP);
    }
    writeFile(picturePath, canvas.toImage().toPng());
}

}  // namespace hexwick::bake::audio
