/*
 * Defines the English message and detail texts 100 to 117 that every language build shares, each
 * paired with its id, and their count, which BuildStrings returns together with the language's own
 * texts.
 */
#include <iterator>

#include "resources/language_resources.h"
#include "resources/message_ids.h"

// Each entry pairs an id from message_ids.h with its text. The ids run from 100 to 117 without
// gaps, so the table holds 18 entries.
const ResourceString kMessageStrings[] = {
    {kMessageMemoryAllocation, u"INTERNAL ERROR - Memory allocation"},
    {kMessageUnexpectedNull, u"INTERNAL ERROR - Unexpected NULL pointer"},
    {kMessageDeviceInitialization, u"INTERNAL ERROR - Device initialization failure"},
    {kMessageDriverInitialization, u"INTERNAL ERROR - Driver initialization failure"},
    {kMessageFileWriterLoad, u"Image Engine File Writer DLL load failure"},
    {kTextCheckpointing, u"Failure enabling Image Engine checkpointing"},
    {kTextMemoryAvailable, u"Image Engine memory available failure"},
    {kTextImageCreation, u"Image Engine main image creation failure"},
    {kTextImageInvalid, u"Image Engine: Image is invalid"},
    {kTextWriteContext, u"Image Engine make write context failure"},
    {kTextStoreFile, u"Image Engine store file failure"},
    {kTextImageNotCompatible, u"Image Engine image not compatible"},
    {kTextCompression, u"Failure setting Image Engine compression"},
    {kTextOutputStream, u"Error opening output stream."},
    {kTextTemporaryFile, u"Failure opening temporary file"},
    {kTextPaletteInstall, u"Graphics palette install failure"},
    {kTextInvalidColorSystem, u"Invalid color system or palette depth"},
    {kTextMemoryLow, u"Virtual Memry Low - Free Space on System Drive"},
};

// Taken with std::size so that adding an entry needs no second change; here it is 18.
const std::size_t kMessageStringCount = std::size(kMessageStrings);
