// Where the host program finds a plug-in and which host it needs.
#pragma once

#include <string>
#include <string_view>

namespace plothost {

// The host installation's driver folder: "drv" beside this program.
std::string DriverFolder();

// The plug-in file a command line names: a path as given, or else a file
// name (with or without ".hpi") in the driver folder. Empty when none exists.
std::string FindPlugin(const std::string& argument);

// The host interface variant ("10v1", "10", "11" or "12") a plug-in file is
// built for, read from the host libraries it links against. Empty, with
// `error` set, when the file is no plug-in of any host interface.
std::string HostVariantOf(const std::string& plugin_file, std::string& error);
// The same for the bytes of a plug-in file.
std::string HostVariantOfImage(std::string_view image, std::string& error);

// The language code of a deliverable's file name ("talvo_kq7d_fr15_32_12.hpi"
// gives "fr"); empty for any other name.
std::string LanguageOfDeliverable(const std::string& plugin_file);

}  // namespace plothost
