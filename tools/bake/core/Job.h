// One piece of baking: what it is made from, what it makes, and how.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace hexwick::bake {

/// The contents of the files that a job makes, in the order of its outputs.
using Products = std::vector<std::string>;

struct Job {
    /// The source, as progress lines and errors name it.
    std::string source;
    /// `keyOf` everything that decides the products. The job runs only for a key that is not in the cache.
    std::string key;
    /// Where the products go, as paths from res/. A job that only feeds another has none.
    std::vector<std::string> outputs;
    /// Jobs whose products this one is made from. Their keys belong in its own.
    std::vector<Job> ingredients;
    /// Runs on any thread, with the products of each ingredient. Throws to fail the bake.
    std::function<Products(const std::vector<Products>& ingredients)> make;
};

using Jobs = std::vector<Job>;

/// A digest of the inputs. By custom the first names the recipe and its version ("atlas 2"), and that
/// version goes up whenever the code makes something new from the same sources.
std::string keyOf(std::initializer_list<std::string_view> inputs);

/// A job that writes `bytes` as they are.
Job plainFileJob(std::string source, std::string output, std::string bytes);

}  // namespace hexwick::bake
