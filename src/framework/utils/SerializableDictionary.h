/*
 * Bridges a map and the two lists that its type description exposes as fields. OnBeforeSerialize
 * fills the lists from the map, and OnAfterDeserialize rebuilds the map from them. ReadData and
 * CopyData work on the lists first and rebuild afterwards, so the map is current once they return.
 */
#pragma once

#include "engine/assets/TypeBuilder.h"

namespace HVUtils {

/// A map that is stored as two parallel lists: `{ Keys: [a, b], Values: [1, 2] }`.
template <class TKey, class TValue>
class SerializableDictionary : public OrderedMap<TKey, TValue> {
public:
    static void Describe(TypeBuilder<SerializableDictionary>& type) {
        type.Field("Keys", &SerializableDictionary::_keys);
        type.Field("Values", &SerializableDictionary::_values);
    }

    void OnBeforeSerialize() {
        _keys.clear();
        _values.clear();
        for (const auto& [key, value] : *this) {
            _keys.push_back(key);
            _values.push_back(value);
        }
    }

    /// Throws when the lists differ in length or a key is repeated.
    void OnAfterDeserialize() {
        this->clear();
        // Checked before anything is added, so a mismatch leaves the map empty.
        if (_keys.Count() != _values.Count())
            throw ArgumentError(Format("there are {0} keys and {1} values after deserialization. Make sure that both "
                                       "key and value types are serializable.",
                                       _keys.Count(), _values.Count()));
        for (int i = 0; i < _keys.Count(); ++i)
            this->Add(_keys[i], _values[i]);
    }

    void ReadData(const DataNode& node, DataReader& reader) {
        reader.ReadFields(this, TypeOf<SerializableDictionary>(), node);
        // Reports a bad pair of lists as a failure of the node being read.
        try {
            OnAfterDeserialize();
        } catch (const ArgumentError& error) {
            node.Fail("{}", error.what());
        }
    }

    void CopyData(const SerializableDictionary& original, const CloneMap& copies) {
        // The original is const and its lists may lag behind its map, so a local copy has its
        // lists refreshed and serves as the source.
        SerializableDictionary stored = original;
        stored.OnBeforeSerialize();
        TypeOf<SerializableDictionary>().CopyFields(this, &stored, copies);
        OnAfterDeserialize();
    }

private:
    List<TKey> _keys;
    List<TValue> _values;
};

} // namespace HVUtils
