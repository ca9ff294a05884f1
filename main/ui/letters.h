// Letters (Alt+letter) for every control of a window that a caption names, each the
// only one of its kind among what the window shows at once.
//
// The commands of a window carry letters chosen in the language files. The labels of
// its fields are too many and change with the joint and the language: their letters
// are chosen here, from the captions as they stand, after the commands' letters and
// in the order of the screen. The scopes follow the window's tab pages: a page's
// controls never show beside a sibling page's, so siblings may share a letter, while
// nothing on a page takes a letter of the window around it.
#pragma once

#include <QChar>
#include <QObject>
#include <QString>

#include <set>
#include <vector>

class QWidget;

/// The accelerator letter of a caption, in lower case ("Ca&ncel" gives 'n'; "&&" is a
/// literal ampersand), or a null character.
QChar CaptionLetter(const QString& caption);

/// `captions` given letters in turn: a caption that has one keeps it (its letter is
/// taken); any other gets the first letter or digit of a word ("Column &web") that
/// is not taken, else any letter or digit of it that is not, else stays as it is.
/// Letters are a to z and 0 to 9, as every keyboard types them; `taken` holds them in
/// lower case and gains each letter given.
/// `kept`, where given, holds for each caption how it was lettered before (or an empty
/// text): a caption that stands as it did takes its former letter again while it is
/// free, before any other is given one, so that letters stay where the user met them.
std::vector<QString> WithLetters(const std::vector<QString>& captions, std::set<QChar>& taken,
                                 const std::vector<QString>& kept = {});

/// Marks `control` (a field, or the label of one; a button) as one the user seldom
/// goes to: where a page has more captions than letters, the others take theirs first.
void MarkSeldomUsed(QWidget* control);

/// Gives letters to the captions of `window` that have none: buttons and check boxes,
/// group boxes holding a control, labels of a control (buddies), and the shown tabs
/// of its tab widgets. Letters it gave before are taken back first, so it may run
/// again whenever the captions, the joint or the language change.
void GiveLetters(QWidget* window);

/// Keeps the letters of a window given: again once the events in hand are done after
/// the window or a control of it was shown or hidden, or after `Due` (captions
/// changed). Every window that takes its texts from the screen language has one.
class TLetterKeeper : public QObject {
public:
    explicit TLetterKeeper(QWidget* window);
    void Due();

private:
    QWidget* window_;
    bool due_ = false;
};

/// The keeper of `window`'s letters, made when it has none.
TLetterKeeper* KeepLetters(QWidget* window);

/// The letters of `window` given again once the events in hand are done, where it
/// keeps them.
void LettersDue(QWidget* window);
