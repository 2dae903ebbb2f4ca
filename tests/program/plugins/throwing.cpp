// A library written in C++ whose preview entry point throws.
#include <stdexcept>

#include "ShiorigoPlugin.h"

SHIORIGO_EXPORT void SHIORIGO_CALL GetCaptions(unsigned char* area) { ShiorigoPutText(area, "Fails"); }
SHIORIGO_EXPORT void SHIORIGO_CALL GetPreviewFunctions(unsigned char* area) {
    ShiorigoPutText(area, "Throw");
}
SHIORIGO_EXPORT void SHIORIGO_CALL GetPrintFunctions(unsigned char* area) { ShiorigoPutText(area, "Throw"); }

SHIORIGO_EXPORT void SHIORIGO_CALL Throw(const TParamList*, void*) {
    throw std::runtime_error("描けませんでした");
}
