/*
 * Describes the three kinds of catalogue entry, each adding one required field of its own to the
 * id and level from their shared base.
 */
#include "meta/profile/Cosmetics.h"

namespace Data {

void AvatarData::Describe(TypeBuilder<AvatarData>& type) {
    // Brings in Id and UnlockedAtLevel.
    type.Base<CosmeticData>();
    type.Field("Image", &AvatarData::Image).Required();
}

void BannerData::Describe(TypeBuilder<BannerData>& type) {
    type.Base<CosmeticData>();
    type.Field("Image", &BannerData::Image).Required();
}

void TitleData::Describe(TypeBuilder<TitleData>& type) {
    type.Base<CosmeticData>();
    type.Field("Text", &TitleData::Text).Required();
}

} // namespace Data
