/*
 * The copy constructor and attach both fill the CAD part through HT_Counted_Copy, each passing its
 * own label; clone builds through the copy constructor.
 */
#include "platform/host/plotcfg/ht_shoebox.h"

#include "platform/host/plotcfg/ht_plotcfg_support.h"

HT_CAD_Shoebox* HT_CAD_Shoebox::clone() const {
  return new HT_CAD_Shoebox(*this);
}

HT_Shoebox::HT_Shoebox(const HT_Shoebox& other)
    : HT_Object(other), cad_(HT_Counted_Copy(other.cad_.get(), u"HT_Shoebox")) {}

HT_Shoebox* HT_Shoebox::clone() const {
  return new HT_Shoebox(*this);
}

void HT_Shoebox::attach(const HT_CAD_Shoebox* cad) {
  cad_ = HT_Counted_Copy(cad, u"HT_Shoebox::attach");
}
