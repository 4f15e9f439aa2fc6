/*
 * Turns a picture read's fault into a refusal and shows refusals in one message-box form.
 * RefusalOf keeps only the too-large and too-many-passes faults; TellPictureRefused words the
 * first with its pixel size under error 7 and any other under error 481.
 */
#include "board/looks/PictureProblems.h"

#include "base/text/VbText.h"

namespace zarle {

namespace {

constexpr int InvalidPicture = 481;
constexpr int OutOfMemory = 7;

} // namespace

std::optional<PictureRefusal> RefusalOf(const PictureRead& read) {
    if (read.Fault != PictureFault::TooLarge && read.Fault != PictureFault::TooManyPasses)
        return std::nullopt;
    return PictureRefusal{read.Fault, read.FileSize};
}

void ReportPictureProblem(MessageBoxPort& box, int number, const std::string& description) {
    const std::string crlf(CRLF);
    // Example: 75 with "Path/File access error" shows the heading, "Error 75" and ": Path/File
    // access error" on three lines.
    box.MsgBox("Here's the problem:" + crlf + "Error " + CStr(number) + crlf + ": " + description,
               MbExclamation, "");
}

void TellPictureRefused(MessageBoxPort& box, const PictureRefusal& refusal) {
    if (refusal.Fault == PictureFault::TooLarge)
        ReportPictureProblem(box, OutOfMemory,
                             "Picture too large (" + CStr(refusal.FileSize.width()) + " x " +
                                 CStr(refusal.FileSize.height()) + " pixels)");
    else
        ReportPictureProblem(box, InvalidPicture, "Invalid picture");
}

} // namespace zarle
