/*
 * Maps rising byte offsets to UTF-16 indexes, resuming each call where the previous one stopped.
 */
#include "widgets/utf16cursor.h"

#include "text/utf8.h"

#include <algorithm>

namespace Widgets {

int Utf16Cursor::indexAt(std::size_t offset)
{
    offset = std::min(offset, mBytes.size());
    while (mOffset < offset)
        mIndex += Utf8::next(mBytes, mOffset) > 0xFFFF ? 2 : 1;
    return mIndex;
}

}  // namespace Widgets
