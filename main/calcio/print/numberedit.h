// Numeric edits that refuse keys that cannot belong to an unsigned decimal number.
#pragma once

class QLineEdit;

/// Filters the keys of `edit` through `UnsignedFloatKeyFilter`: "," and "." become
/// the decimal separator, a second separator, "-" and letters are refused.
void FilterUnsignedFloatKeys(QLineEdit* edit);
