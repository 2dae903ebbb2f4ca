// The drawing state a printed document or page starts from.
#pragma once

class QPainter;

// Makes the painter hand its whole state (pen, brush, font, background,
// transformation) to its device with the next drawing, as if each had just
// been set.  A painter only tells its device what changed; a print device
// reused for the next document (a QPrinter keeps its engine) still holds
// the last document's colours, so a pen equal to the painter's default
// would otherwise never reach it.  Call after beginning a document and
// after every new page.
void StateEveryTool(QPainter& painter);
