#pragma once
// The boxes that tell the player why a picture he chose shows nothing, in the program's own words.

#include "engine/ServicePorts.h"
#include "platform/pictures/Pictures.h"

#include <QSize>

#include <string>

namespace zarle {

// Why a picture's file shows nothing, when the player is told: too large to read (with its size as
// the file gives it), or coded in more passes than any picture comes in.
struct PictureRefusal {
    PictureFault Fault = PictureFault::TooLarge;
    QSize FileSize;
};

// The refusal the player is told of, for what reading a file found; nothing for a picture read, a
// missing file or one that is no picture at all.
std::optional<PictureRefusal> RefusalOf(const PictureRead& read);

// "Here's the problem:", the error's number and what it is.
void ReportPictureProblem(MessageBoxPort& box, int number, const std::string& description);
// "Picture too large (W x H pixels)" for a picture too large to read, "Invalid picture" for any
// other fault.
void TellPictureRefused(MessageBoxPort& box, const PictureRefusal& refusal);

} // namespace zarle
