#include <iterator>

#include "resources/language_resources.h"

const ResourceString kMessageStrings[] = {
    {100, u"INTERNAL ERROR - Memory allocation"},
    {101, u"INTERNAL ERROR - Unexpected NULL pointer"},
    {102, u"INTERNAL ERROR - Device initialization failure"},
    {103, u"INTERNAL ERROR - Driver initialization failure"},
    {104, u"Image Engine File Writer DLL load failure"},
    {105, u"Failure enabling Image Engine checkpointing"},
    {106, u"Image Engine memory available failure"},
    {107, u"Image Engine main image creation failure"},
    {108, u"Image Engine: Image is invalid"},
    {109, u"Image Engine make write context failure"},
    {110, u"Image Engine store file failure"},
    {111, u"Image Engine image not compatible"},
    {112, u"Failure setting Image Engine compression"},
    {113, u"Error opening output stream."},
    {114, u"Failure opening temporary file"},
    {115, u"Graphics palette install failure"},
    {116, u"Invalid color system or palette depth"},
    {117, u"Virtual Memry Low - Free Space on System Drive"},
};

const std::size_t kMessageStringCount = std::size(kMessageStrings);
