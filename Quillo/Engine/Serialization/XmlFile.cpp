/*
 * Loads an XML file through tinyxml2 and sorts the outcome into four results, with a text that
 * explains each failure.
 */
#include "Serialization/XmlFile.h"

namespace Engine {

XmlLoad LoadXmlFile(const std::string& path, tinyxml2::XMLDocument& document, std::string& problem) {
    problem.clear();
    const tinyxml2::XMLError error = document.LoadFile(path.c_str());
    if (error == tinyxml2::XML_SUCCESS && document.RootElement()) return XmlLoad::Ok;
    switch (error) {
        // tinyxml2 reports every failed open (missing file, over-long name, no permission) as not found.
        case tinyxml2::XML_ERROR_FILE_NOT_FOUND:
            problem = "no such file";
            return XmlLoad::Missing;
        case tinyxml2::XML_ERROR_FILE_COULD_NOT_BE_OPENED:
        case tinyxml2::XML_ERROR_FILE_READ_ERROR:
            problem = std::string("could not be read (") + tinyxml2::XMLDocument::ErrorIDToName(error) + ")";
            return XmlLoad::Unreadable;
        default:
            break;
    }
    // Also reached when tinyxml2 reports success but the document has no root element, for
    // instance a file with nothing but a comment. The error name would then read as success, hence
    // the separate text.
    problem = "does not parse: ";
    problem += error == tinyxml2::XML_SUCCESS ? "it holds no element" : tinyxml2::XMLDocument::ErrorIDToName(error);
    if (document.ErrorLineNum() > 0) problem += " at line " + std::to_string(document.ErrorLineNum());
    return XmlLoad::Malformed;
}

}  // namespace Engine
