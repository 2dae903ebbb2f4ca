#include "PrintSettings.h"

// Zero or empty until the settings file or the menus set them.
std::string pageLR;
std::string monJE;
std::string dayJE;
bool startMonday = false;
std::int32_t pageOffsetXL = 0;
std::int32_t pageOffsetXR = 0;
std::int32_t pageOffsetY = 0;
std::string fontName;
bool printRokuyo = false;
TColor userColor1 = 0;
TColor userColor2 = 0;
std::string eventFile;
TColor eventColor = DefaultEventColor;
PrintLayout printLayout;
