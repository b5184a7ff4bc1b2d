#include "kept_tags.h"

#include <utility>
#include <vector>

#include "dbf_call.h"
#include "platform/win/file_stamp.h"

namespace tvxbase {
namespace {

bool SameDefinition(const TagDefinition& a, const TagDefinition& b) {
    return a.name == b.name && a.expression == b.expression && a.filter == b.filter && a.unique == b.unique &&
           a.descending == b.descending;
}

}  // namespace

struct KeptTags {
    tFileStamp stamp;
    std::vector<std::pair<TagDefinition, TagKeys>> tags;
};

void KeepTags(DATA4St* data) {
    CODE4* code = data->code;
    code->keptTags.reset();
    const std::vector<TAG4St*> tags = AllTags(data);
    auto kept = std::make_shared<KeptTags>();
    // The name must still be of the file the handle held.
    if (tags.empty() || data->changedElsewhere || !winFileStampOf(data->path, kept->stamp) ||
        kept->stamp.device != data->known.device || kept->stamp.inode != data->known.inode)
        return;
    // A unique tag whose keys moved holds each key's record as the changes
    // met it, not always the file's first: its reopening builds it afresh.
    for (TAG4St* tag : tags) {
        if (tag->definition.unique == 0 || tag->keys.AsBuilt())
            kept->tags.emplace_back(tag->definition, std::move(tag->keys));
    }
    code->keptTags = std::move(kept);
}

void TakeKeptTags(DATA4St* data) {
    std::shared_ptr<KeptTags> kept = std::move(data->code->keptTags);
    data->code->keptTags.reset();
    // The same file, size and time of change, whatever its name: a table
    // built beside another and renamed over it keeps its tags.
    if (kept && data->known == kept->stamp)
        data->kept = std::move(kept);
}

void DropKeptTags(CODE4* code) {
    code->keptTags.reset();
}

// Read from the open file, which costs a table's every write less than a
// look up of its name; a file put in its place shows at the close.
void KnowFile(DATA4St* data) {
    if (!DbfCall::FileStamp(data->dbf, data->known))
        data->changedElsewhere = true;
}

void CheckFileKnown(DATA4St* data) {
    tFileStamp now;
    if (!data->changedElsewhere && !(DbfCall::FileStamp(data->dbf, now) && now == data->known))
        data->changedElsewhere = true;
}

bool UseKeptKeys(DATA4St* data, TAG4St* tag) {
    tFileStamp now;
    if (!data->kept || data->changed || data->appending ||
        !(winFileStampOf(data->path, now) && now == data->kept->stamp))
        return false;
    auto& kept = data->kept->tags;
    for (auto at = kept.begin(); at != kept.end(); ++at) {
        if (SameDefinition(at->first, tag->definition)) {
            tag->keys = std::move(at->second);
            kept.erase(at);
            return true;
        }
    }
    return false;
}

}  // namespace tvxbase
