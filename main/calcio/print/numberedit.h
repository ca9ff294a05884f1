// Numeric edits that refuse keys that cannot belong to a decimal number.
#pragma once

class QLineEdit;

/// Filters the keys of `edit` through `FloatKeyFilter`: "," and "." become the decimal
/// separator, a second separator and letters other than one exponent are refused. A
/// sign is typed as it is, so that the check of the entry can say why it is refused
/// rather than the key vanish.
void FilterFloatKeys(QLineEdit* edit);
