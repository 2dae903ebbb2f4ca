/*
 * Holds the program's one settings object, which the header declares extern.
 */
#include "PrintSettings.h"

PrintSettings settings;
