/*
 * Makes one job for each .po file, which pipes its text through the gettext tools msguniq and
 * msgfmt to get the compiled .mo file. catalogueText reads the same files but only gathers their
 * text.
 */
#include "bake/text/Catalogue.h"

#include <memory>

#include <gio/gio.h>

#include "bake/core/Text.h"

namespace hexwick::bake {
namespace {

// Takes over the caller's reference and releases it, so the bytes must not be used afterwards.
// Null gives an empty text.
std::string take(GBytes* bytes) {
    if (!bytes) return {};
    gsize size = 0;
    const auto* data = static_cast<const char*>(g_bytes_get_data(bytes, &size));
    std::string text(data, data + size);
    g_bytes_unref(bytes);
    return text;
}

/// Runs a program, with no shell, on the input. Returns what it writes.
std::string filterThrough(std::vector<const char*> command, const std::string& input) {
    const std::string program = command.front();
    command.push_back(nullptr);
    const auto pipes = GSubprocessFlags(G_SUBPROCESS_FLAGS_STDIN_PIPE | G_SUBPROCESS_FLAGS_STDOUT_PIPE |
                                        G_SUBPROCESS_FLAGS_STDERR_PIPE);
    const std::unique_ptr<GSubprocess, decltype(&g_object_unref)> process(
        g_subprocess_newv(command.data(), pipes, nullptr), g_object_unref);
    if (!process) throw BakeError(program + " cannot be run; it comes with gettext");
    const std::unique_ptr<GBytes, decltype(&g_bytes_unref)> in(g_bytes_new(input.data(), input.size()),
                                                               g_bytes_unref);
    GBytes* out = nullptr;
    GBytes* err = nullptr;
    // Feeds the input and collects both outputs together, so neither side gets stuck on a full
    // pipe.
    const bool ended = g_subprocess_communicate(process.get(), in.get(), nullptr, &out, &err, nullptr);
    std::string output = take(out);
    const std::string complaint = take(err);
    // `ended` only says that the exchange worked; the exit status is asked for separately. Both
    // outputs have been taken by now, so they are released even when this throws.
    if (!ended || !g_subprocess_get_successful(process.get()))
        throw BakeError(program + " says " + complaint);
    return output;
}

std::string compile(const std::string& source) {
    // msgfmt refuses a message that is defined twice, so the first of each is kept beforehand.
    // --force-po asks for output even when there are no messages.
    const std::string unique = filterThrough({"msguniq", "--use-first", "--force-po", "-"}, source);
    return filterThrough({"msgfmt", "--output-file=-", "-"}, unique);
}

}  // namespace

Jobs catalogueJobs(const Path& assets) {
    Jobs jobs;
    for (const Path& file : listFiles(assets / "i18n", ".po")) {
        const std::string source = readFile(file);
        // The key contains the source, so an edited catalogue gets a new key. `make` holds its own
        // copy of the text, since it runs after this loop's variables are gone.
        jobs.push_back({.source = file.string(),
                        .key = keyOf({"catalogue 1", source}),
                        .outputs = {"i18n/" + file.stem().string() + ".mo"},
                        .make = [source](const auto&) { return Products{compile(source)}; }});
    }
    return jobs;
}

std::string catalogueText(const Path& assets) {
    std::string text;
    for (const Path& file : listFiles(assets / "i18n", ".po")) {
        const std::string source = readFile(file);
        for (const std::string_view line : split(source, '\n')) {
            // In a .po file, flags, references and obsolete entries begin with `#` as well, so
            // they are left out along with the translators' notes.
            if (!line.starts_with('#')) text += line;
        }
    }
    return text;
}

}  // namespace hexwick::bake
