// A list entry that holds nothing but its word until more is set on it.
#pragma once

#include <QListWidgetItem>
#include <QString>

#include <cstdint>
#include <string_view>

// A plain entry keeps its text as a string of its own in a list of role
// values, made and searched on every read; a list of many thousand words pays
// for that per word. This one keeps the word as the engine spells it (Latin-1)
// inside the entry itself (up to 16 letters; a longer word in a block of its
// own) and makes its text only when it is read, as it is drawn. Whatever else
// is set on it (a tip, a colour) goes where the plain entry keeps it; a text
// set later does too, so that the list hears of the change.
class WordEntry final : public QListWidgetItem
{
public:
    explicit WordEntry(std::string_view latin1Word);
    WordEntry(const WordEntry& other);
    WordEntry& operator=(const WordEntry&) = delete;
    ~WordEntry() override;

    // Entries come and go by the thousand, on the window's thread only: they
    // are cut from blocks of many, and a freed one is the next one made.
    static void* operator new(std::size_t bytes);
    static void operator delete(void* entry);

    QVariant data(int role) const override;
    void setData(int role, const QVariant& value) override;
    QListWidgetItem* clone() const override;

private:
    static constexpr std::uint32_t NotHeld = UINT32_MAX;
    static constexpr std::size_t InsideBytes = 16;

    std::string_view spelling() const;
    void hold(std::string_view latin1Word);
    void release();

    // The word's bytes, or NotHeld once a text was set on the entry.
    std::uint32_t wordBytes = NotHeld;
    // Up to InsideBytes bytes inside the entry, longer words on the heap.
    union {
        char inside[InsideBytes];
        char* outside;
    };
};
