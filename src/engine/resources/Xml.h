// XML files as element trees.
#pragma once

#include <string_view>

#include <pugixml.hpp>

namespace hexwick {

/// Text that is only white space is dropped. Throws FileError, naming `fileName` and the line at fault.
pugi::xml_document parseXml(std::string_view text, std::string_view fileName);

}  // namespace hexwick
