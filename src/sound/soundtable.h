#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace wl {

// Where each word of Record Words gets its sound. However long the list, the sound folder
// is listed once, each sound file is looked at once (its header only, never its samples),
// and the words that share a sound file are found by a map of the file names.
class WordSoundTable {
public:
    // In this order, which the dialog's texts follow.
    enum class Sound {
        Recorded,   // its sound file is a wave file with sound in it
        Missing,    // no sound file yet: the voice says the word
        Unplayable, // a sound file the test cannot play: the voice says the word
        NoFile,     // the word can have no sound file (HasSoundFile): always the voice
    };

    WordSoundTable(const QString& wavePath, QStringList words);

    int Count() const { return int(rows_.size()); }
    Sound SoundOf(int row) const { return rows_.at(std::size_t(row)).sound; }
    // The file the test plays for the row's word, in the letter case found in the folder
    // as ResolveFileCase finds it; empty for NoFile.
    const QString& FileOf(int row) const { return rows_.at(std::size_t(row)).file; }
    // The first row of another word with the same sound file (letter case aside), or -1.
    int SharedWith(int row) const;
    // The names in the sound folder when it was listed.
    QStringList Listed() const { return entries_.keys(); }

    // `file` has just been written: it is looked at again for every row whose sound it
    // is. Returns those rows.
    QList<int> Written(const QString& file);

private:
    // What stands at a name in the sound folder.
    enum class Kind { File, Folder, Other, Dangling }; // Dangling: a link to nothing
    struct Row {
        QString file;
        Sound sound = Sound::NoFile;
        int group = -1; // the rows with one sound file, letter case aside
    };
    struct Group {
        int first = -1;      // its first row
        int firstOther = -1; // its first row of a word other than the first row's
    };

    void List();
    // The name in the folder of the sound file `name`, as ResolveFileCase finds it.
    QString Resolve(const QString& name) const;
    Sound Probe(const QString& path, const QString& name);

    QString wavePath_;
    QStringList words_;
    QHash<QString, Kind> entries_;   // every name in the folder
    QHash<QString, QString> folded_; // case-folded name: the file of that name, any case
    QHash<QString, int> groupOf_;    // case-folded sound file name: its group
    std::vector<Group> groups_;
    QHash<QString, Sound> probed_; // by path: each file is looked at once
    std::vector<Row> rows_;
};

} // namespace wl
