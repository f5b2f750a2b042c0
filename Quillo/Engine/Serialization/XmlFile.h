#pragma once

#include <tinyxml2.h>

#include <string>

namespace Engine {

enum class XmlLoad { Ok, Missing, Unreadable, Malformed };

// Loads an XML file that holds at least one element. Otherwise `problem` says why: "no such file",
// "could not be read (...)" or "does not parse: <error> at line <n>".
XmlLoad LoadXmlFile(const std::string& path, tinyxml2::XMLDocument& document, std::string& problem);

}  // namespace Engine
