#pragma once

/// An amount of the premium currency.
struct PremiumCurrency {
    explicit PremiumCurrency(int amount) : Amount(amount) {}

    int Amount;
};
