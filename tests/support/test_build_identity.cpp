// The identity the plug-in's code is tested under: the English build.
#include "common/build_identity.h"

const BuildIdentity kBuildIdentity = {
    u"talvo_kq7d_en15_32_12",
    u"Talvo_kq7d_en15_32_12Res.dll",
    u"en",
    u"drv_talvo_kq7d_en.chm",
};
