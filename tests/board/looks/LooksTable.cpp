/*
 * Sets up a board table for the looks tests. The constructor copies the program's backgrounds
 * folder and its Data/snack.ade into the table's own folder, then reads the backgrounds list.
 * IndexOf, TableShown, WriteQuadrants and SaveForReview let the tests pick a background by file
 * name, read back what the board shows, write test pictures and keep shots for review.
 */
#include "tests/board/looks/LooksTable.h"

#include "tests/support/PicturesFolder.h"
#include "tests/support/qt/ClaimingPictures.h"
#include "platform/forms/Form.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace zarle::test {

namespace {

// Copies only the top-level files of the folder, not its subfolders. QFile::copy does not
// overwrite a file already at the target.
void CopyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    for (const QString& file : QDir(from).entryList(QDir::Files))
        QFile::copy(from + "/" + file, to + "/" + file);
}

} // namespace

LooksTable::LooksTable(TableSetting setting) : BoardTable(setting) {
    const QString program = QStringLiteral(ZARLE_DEFAULT_FOLDER);
    CopyFolder(program + "/backgrounds", Folder.filePath("backgrounds"));
    QDir().mkpath(Folder.filePath("Data"));
    QFile::copy(program + "/Data/snack.ade", Folder.filePath("Data/snack.ade"));
    ReadBacks();
}

// Gives the file's 1-based place in BackList, the same numbering as BackIdx, or 0 when the file is
// not in the list. For example, the second entry gives 2.
int16_t LooksTable::IndexOf(const std::string& file) const {
    const auto& list = Profile.BackList;
    const auto found = std::ranges::find(list, file);
    return found == list.end() ? int16_t{0} : static_cast<int16_t>(found - list.begin() + 1);
}

// Reads the picture painted on the board's Form. It is a null image when the table shows the plain
// colour.
QImage LooksTable::TableShown() {
    return static_cast<Form&>(Window->Window()).Picture().toImage();
}

// Creates the parent folders first, so a target outside the existing folders, such as "elsewhere",
// can be written.
void WriteQuadrants(const std::filesystem::path& file, QSize size) {
    std::filesystem::create_directories(file.parent_path());
    zarle::testing::WriteQuarters(QString::fromStdString(file.string()), size, "BMP");
}

bool SaveForReview(const QImage& picture, const QString& name) {
    const QString folder = QString::fromStdString(zarle::testing::PicturesFolder("looks-shots").string());
    return picture.save(folder + "/" + name + ".png");
}

} // namespace zarle::test
