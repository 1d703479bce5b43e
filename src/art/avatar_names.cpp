/*
 * Builds the list of display names from a table with one row for each kind of face. The loop walks
 * the avatar numbers in order and FaceKindOf picks the row, so a name lands under a face of the
 * kind that it was written for. The rows must therefore stand in the order of the face kinds, and
 * moving a name within its row gives it to another avatar.
 */
#include "art/avatar_names.h"

#include "art/avatar_traits.h"

namespace talvocar::art {
namespace {

// Six rows of 38 give 228 places, one more than the 227 named avatars.
constexpr int kNamesPerKind = 38;

// The last row has 37 names, so its 38th entry is a null pointer. Number 228 would reach it, and a
// std::string cannot be built from null.
constexpr const char* kNames[kFaceKinds][kNamesPerKind] = {
    // Men, light.
    {"Jack",   "Karl",  "Big Tom", "Oliver", "Sven",  "Hugo",   "Liam",   "Jean-Luc", "Boris", "Finn",
     "Oscar",  "Henry", "Ivan",    "Lars",   "Felix", "Rémi",   "Duncan", "Anton",    "Pete",  "Niels",
     "Arthur", "Björn", "Colin",   "Emil",   "Gus",   "Harvey", "Jonas",  "Kurt",     "Lucky", "Max",
     "Otto",   "Pavel", "Ralph",   "Stan",   "Théo",  "Victor", "Walter", "Angus"},
    // Women, light.
    {"Lena",   "Emma",    "Chloé", "Greta",  "Mary-Ann", "Alice", "Ingrid", "Zoé",   "Hannah", "Olga",
     "Claire", "Freya",   "Molly", "Astrid", "Daisy",    "Elsa",  "Fiona",  "Heidi", "Iris",   "Julie",
     "Kate",   "Lucy",    "Maeve", "Nora",   "Penny",    "Rose",  "Sophie", "Tess",  "Vera",   "Wendy",
     "Agnès",  "Bridget", "Cora",  "Edith",  "Gwen",     "Hazel", "Ivy",    "Judy"},
    // Men, medium.
    {"Marco", "Sami",   "Diego",  "Ravi",  "Mr. Lee", "Omar",   "José",   "Kenji", "Mateo", "Arjun",
     "Tariq", "Luis",   "Hiro",   "Nico",  "Pablo",   "Karim",  "Enzo",   "Raúl",  "Amir",  "Carlos",
     "Dev",   "Emre",   "Farid",  "Gino",  "Hassan",  "Ismael", "Javier", "Kiran", "Manu",  "Nabil",
     "Paolo", "Rafael", "Sanjay", "Tiago", "Vito",    "Yusuf",  "Zaid",   "Andrés"},
    // Women, medium.
    {"Priya", "Inès",   "Noor",   "Lucía",  "Mei",   "Carmen", "Leila",  "Yuki",    "Rosa",   "Anika",
     "Sofía", "Farah",  "Maya",   "Elena",  "Dalia", "Gina",   "Hana",   "Isabel",  "Jasmin", "Kavya",
     "Lola",  "Mina",   "Nadia",  "Paloma", "Rania", "Salma",  "Tara",   "Valeria", "Yara",   "Zara",
     "Alba",  "Bianca", "Camila", "Divya",  "Esra",  "Frida",  "Gloria", "Indira"},
    // Men, dark.
    {"Kofi",    "Marcus",  "Idris",   "Andre",  "Jamal",  "Moussa", "Desmond", "Kwame", "Leon",   "Malik",
     "Tunde",   "Isaac",   "Curtis",  "Amadou", "Booker", "Cedric", "Darius",  "Emeka", "Femi",   "Gideon",
     "Ibrahim", "Jerome",  "Kendall", "Lamar",  "Miles",  "Nelson", "Otis",    "Percy", "Quincy", "Reggie",
     "Sékou",   "Terence", "Uche",    "Vince",  "Wesley", "Xavier", "Yannick", "Ace"},
    // Women, dark.
    {"Amara",  "Nia",     "Imani",   "Aïcha",  "Grace", "Zuri",    "Miss Kay", "Fatou",  "Naomi", "Ayana",
     "Bintou", "Celeste", "Dionne",  "Ebony",  "Faith", "Gladys",  "Hope",     "Ife",    "Jada",  "Kenya",
     "Lulu",   "Makena",  "Nala",    "Odette", "Pearl", "Queenie", "Ruby",     "Simone", "Tiana", "Uma",
     "Viola",  "Willa",   "Yolanda", "Zola",   "Abena", "Billie",  "Coco"},
};

}  // namespace

std::vector<std::string> initPlayerName() {
  std::vector<std::string> names;
  for (int number = 1; number <= kNamedAvatars; ++number) {
    // Number 8 takes row 7 % 6 = 1 and place 7 / 6 = 1, "Emma"; number 227 takes row 4 and place
    // 37, "Ace".
    names.emplace_back(kNames[FaceKindOf(number)][(number - 1) / kFaceKinds]);
  }
  return names;
}

}  // namespace talvocar::art
