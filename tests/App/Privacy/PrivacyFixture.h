#pragma once

// A four-step tutorial drawn like real application windows, for scans with
// the real recogniser: step 1 holds an e-mail address and a phone number,
// step 2 an API key and a card number, step 3 no secret, step 4 is text-only.
// "Café" is on steps 1 and 3. Labels mix English and Chinese at 12-18 px.

#include "Models/TutorialDocument.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <vector>

namespace veltrana::test {

struct DrawnText {
    QString text;
    QRect ink;  // pixels, top-left origin
};

struct DrawnStep {
    QImage image;                     // null for the text-only step
    std::vector<DrawnText> secrets;   // what a scan must cover
    std::vector<DrawnText> keywords;  // every "Café"
};

// The four steps' pictures, always the same pixels.
std::vector<DrawnStep> drawnPrivacySteps();

// A document of four steps (the fourth text-only) whose screenshots are the
// drawn ones (sizes set; the caller writes the files).
TutorialDocument privacyDocument(const std::vector<DrawnStep>& drawn);

}  // namespace veltrana::test
