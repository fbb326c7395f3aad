/*
 * Keeps an entry's word as raw bytes and builds a QString from them when the text is read. A word
 * is held from construction until a text is set with setData; from then on wordBytes is NotHeld
 * and the base class answers for the text. The memory of the entries comes from EntryRoom, which
 * reuses freed room before it cuts new room.
 */
#include "WordEntry.h"

#include <cstring>
#include <memory>
#include <vector>

namespace {

bool isTextRole(int role)
{
    return role == Qt::DisplayRole || role == Qt::EditRole;
}

// The room of the entries: blocks of many, handed out in turn; a freed entry's
// room is handed out next. The blocks go once no entry is left, so that a
// list emptied for good gives them back. Never destroyed itself: an entry may
// be freed as the program ends.
class EntryRoom
{
public:
    static EntryRoom& instance()
    {
        static EntryRoom* room = new EntryRoom;
        return *room;
    }

    void* take()
    {
        ++live;
        if (Slot* slot = freed) {
            freed = slot->next;
            return slot;
        }
        if (blocks.empty() || usedInLast == SlotsPerBlock) {
            // The block is left uninitialised, as the entry's constructor fills its room. The
            // 1025th live entry, with no freed room to take, starts a second block.
            blocks.push_back(std::make_unique_for_overwrite<Slot[]>(SlotsPerBlock));
            usedInLast = 0;
        }
        return &blocks.back()[usedInLast++];
    }

    void give(void* room)
    {
        auto* slot = static_cast<Slot*>(room);
        slot->next = freed;
        freed = slot;
        if (--live == 0) {
            // The freed chain runs through the blocks, so it must go with them. usedInLast may
            // stay as it is, because take() resets it when there are no blocks.
            blocks.clear();
            freed = nullptr;
        }
    }

private:
    // A free slot stores the link to the next free one in its own bytes, so the chain needs no
    // extra memory.
    union Slot {
        Slot* next;
        alignas(WordEntry) unsigned char bytes[sizeof(WordEntry)];
    };
    static constexpr std::size_t SlotsPerBlock = 1024;

    std::vector<std::unique_ptr<Slot[]>> blocks;
    std::size_t usedInLast = 0;
    Slot* freed = nullptr;
    std::size_t live = 0;
};

} // namespace

void* WordEntry::operator new(std::size_t bytes)
{
    Q_ASSERT(bytes == sizeof(WordEntry));
    return EntryRoom::instance().take();
}

void WordEntry::operator delete(void* entry)
{
    if (entry)
        EntryRoom::instance().give(entry);
}

WordEntry::WordEntry(std::string_view latin1Word)
{
    hold(latin1Word);
}

WordEntry::WordEntry(const WordEntry& other) : QListWidgetItem(other)
{
    // The base copy knows nothing of the held word. hold() gives a longer word a block of its own,
    // since sharing the pointer would free it twice.
    if (other.wordBytes != NotHeld)
        hold(other.spelling());
}

WordEntry::~WordEntry()
{
    release();
}

// Call it only when nothing is held: an earlier outside block would be lost. A word of 16 bytes
// stays inside, one of 17 gets a block. No closing zero is stored, so readers need wordBytes.
void WordEntry::hold(std::string_view latin1Word)
{
    wordBytes = static_cast<std::uint32_t>(latin1Word.size());
    char* to = inside;
    if (latin1Word.size() > InsideBytes)
        to = outside = new char[latin1Word.size()];
    std::memcpy(to, latin1Word.data(), latin1Word.size());
}

void WordEntry::release()
{
    // NotHeld is the largest 32-bit number and so also exceeds InsideBytes; without the first
    // test, a pointer that was never set would be deleted.
    if (wordBytes != NotHeld && wordBytes > InsideBytes)
        delete[] outside;
    wordBytes = NotHeld;
}

// Valid only while a word is held; the view points into the entry or its block and ends with
// release().
std::string_view WordEntry::spelling() const
{
    return {wordBytes > InsideBytes ? outside : inside, wordBytes};
}

QVariant WordEntry::data(int role) const
{
    if (wordBytes != NotHeld && isTextRole(role)) {
        const std::string_view word = spelling();
        return QString::fromLatin1(word.data(), qsizetype(word.size()));
    }
    return QListWidgetItem::data(role);
}

void WordEntry::setData(int role, const QVariant& value)
{
    if (isTextRole(role))
        release();
    QListWidgetItem::setData(role, value);
}

QListWidgetItem* WordEntry::clone() const
{
    return new WordEntry(*this);
}
