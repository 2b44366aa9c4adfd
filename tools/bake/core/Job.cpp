/*
 * Digests a job's inputs into its key, and builds the simplest job, whose product is its own
 * input.
 */
#include "bake/core/Job.h"

#include <memory>

#include <glib.h>

namespace hexwick::bake {
namespace {

/// Raising this bakes everything anew.
constexpr std::string_view BAKE_VERSION = "1";

void digest(GChecksum* checksum, std::string_view bytes) {
    g_checksum_update(checksum, reinterpret_cast<const guchar*>(bytes.data()), std::ssize(bytes));
}

}  // namespace

std::string keyOf(std::initializer_list<std::string_view> inputs) {
    const std::unique_ptr<GChecksum, decltype(&g_checksum_free)> checksum(g_checksum_new(G_CHECKSUM_MD5),
                                                                          g_checksum_free);
    digest(checksum.get(), BAKE_VERSION);
    for (const std::string_view input : inputs) {
        // The length keeps neighbours apart: {"ab", "c"} and {"a", "bc"} would otherwise digest
        // alike.
        digest(checksum.get(), ":" + std::to_string(input.size()) + ":");
        digest(checksum.get(), input);
    }
    return g_checksum_get_string(checksum.get());
}

Job plainFileJob(std::string source, std::string output, std::string bytes) {
    // Members are set in this order, so the key is taken before make moves the bytes away. The
    // output is not in the key, so equal bytes share one cache entry.
    return {.source = std::move(source),
            .key = keyOf({"plain file", bytes}),
            .outputs = {std::move(output)},
            .make = [bytes = std::move(bytes)](const auto&) { return Products{bytes}; }};
}

}  // namespace hexwick::bake
