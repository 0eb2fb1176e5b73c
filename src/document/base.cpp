/*
 * Geometry changes notify only when a value really differs: the resized() hook runs first, then
 * the geometry handler. invalidate forwards to the repaint handler if one is set, and the
 * file-object base writes no XML and adds no files.
 */
#include "base.h"

#include <QString>

namespace datelark {

KxobjectBaseClass::KxobjectBaseClass() = default;
KxobjectBaseClass::~KxobjectBaseClass() = default;

void KxobjectBaseClass::setBounds(int x, int y, int w, int h)
{
    if (x == m_left && y == m_top && w == m_width && h == m_height)
        return;
    m_left = x;
    m_top = y;
    m_width = w;
    m_height = h;
    resized();
    if (m_onGeometry)
        m_onGeometry();
}

void KxobjectBaseClass::invalidate()
{
    if (m_onInvalidate)
        m_onInvalidate();
}

QString FflashObjectBaseClass::toXml() const
{
    return QString();
}

void FflashObjectBaseClass::collectRequiredFiles(FflashMovie&) const {}

} // namespace datelark
