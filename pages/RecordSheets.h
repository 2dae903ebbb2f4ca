// Blank forms for writing records by hand, drawn in the record-sheet colour
// (settings.userColor2): user accounts, applications, an address book and credit
// cards as stacks of identical ruled blocks, and one meeting-minutes form.
#pragma once

#include "Canvas.h"

// Web-site accounts: site, URL, user ID and password, a note.
void Canvas014(Canvas& canvas);
// Software: name, product ID, user ID and password, a note.
void Canvas015(Canvas& canvas);
// Addresses: name, address, two phones and a fax, two e-mail addresses.
void Canvas016(Canvas& canvas);
// Meeting minutes: date, agenda and attendees, the body, open issues.
void Canvas017(Canvas& canvas);
// Credit cards: kind, number, holder and expiry date, two contacts.
void Canvas022(Canvas& canvas);
