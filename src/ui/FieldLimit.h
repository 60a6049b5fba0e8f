#pragma once

class QLineEdit;

namespace vantorel {

// The most UTF-16 units a field holds (what the engine stores), with typing and pasting stopped where a
// whole character still fits: a field never keeps half of an emoji or other character beyond the basic
// plane, which would be stored as "?". A validator the field already has keeps working behind it, so
// call this after setValidator().
void LimitField(QLineEdit* field, int maxLength);

} // namespace vantorel
