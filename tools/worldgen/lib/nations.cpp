/*
 * Turns nation codes into player names, starting from two constant tables: one of nations and one
 * of naming families. A nation row carries a family key; FamilyPool looks that key up, has
 * SplitWords cut the two name strings into words and passes them on to GrowFamily. The lists that
 * names are drawn from live in WorldNations, reached through the Context, and RandomPlayerName
 * both reads them and records there what it has given out. Those lists must be filled before the
 * first name is drawn. An unknown family and a missing name list each end in an exception, not in
 * an empty name.
 */
#include "worldgen/lib/nations.h"

#include <stdexcept>

#include "platform/core/text.h"

namespace worldgen {

// The nations are searched in order and the whole code is compared, case included: with the codes
// stored in upper case, "CZE" is found and "cze" is not. The keys of the name lists are lower
// case, so a list key cannot be passed here unchanged. The result points into the nations vector,
// so it is good only while that vector lives and is not resized; do not keep it across a
// push_back.
const NationInfo* WorldNations::find(const std::string& code) const {
    // The loop variable has to stay a reference, because its address is what the method returns.
    // With a copy here the pointer would dangle as soon as the method ended.
    for (const NationInfo& n : nations)
        if (n.code == code) return &n;
    // An unknown code, or a world whose nations are not filled yet, is answered with a null
    // pointer and not with an exception, so the caller has to test the result before using it.
    return nullptr;
}

// Each row gives code, name, European flag, naming family and tier, in that order. The family must
// be a key of kFamilies, or FamilyPool throws when it is asked for it. Families follow language
// and not borders, so several nations may share one: POR, BRA and ANG all use "pt", and SUI uses
// "de". The European flag follows the federation and not the map, which is why ISR and KAZ carry
// true.
const std::vector<NationSeed>& NationTable() {
    // A static inside the function is built on the first call, so the table is ready even when the
    // initializer of a global object in another file asks for it. Later calls return the same
    // vector, and the texts in it are string literals, so pointers taken from a row stay valid for
    // the whole run.
    static const std::vector<NationSeed> t = {
        // Europe
        {"ENG", "Anglie", true, "en", 1}, {"FRA", "Francie", true, "fr", 1},
        {"ESP", "Španělsko", true, "es", 1}, {"GER", "Německo", true, "de", 1},
        {"ITA", "Itálie", true, "it", 1}, {"POR", "Portugalsko", true, "pt", 1},
        {"NED", "Nizozemsko", true, "nl", 1}, {"BEL", "Belgie", true, "nl", 2},
        {"CZE", "Česko", true, "cz", 2}, {"SVK", "Slovensko", true, "sk", 3},
        {"POL", "Polsko", true, "pl", 2}, {"HUN", "Maďarsko", true, "hu", 3},
        {"AUT", "Rakousko", true, "de", 2}, {"SUI", "Švýcarsko", true, "de", 2},
        {"DEN", "Dánsko", true, "nordic", 2}, {"SWE", "Švédsko", true, "nordic", 2},
        {"NOR", "Norsko", true, "nordic", 3}, {"FIN", "Finsko", true, "fi", 3},
        {"ISL", "Island", true, "nordic", 4}, {"IRL", "Irsko", true, "en", 3},
        {"NIR", "Severní Irsko", true, "en", 4}, {"SCO", "Skotsko", true, "en", 3},
        {"WAL", "Wales", true, "en", 3}, {"CRO", "Chorvatsko", true, "balkan", 1},
        {"SRB", "Srbsko", true, "balkan", 2}, {"SVN", "Slovinsko", true, "balkan", 3},
        {"BIH", "Bosna a Hercegovina", true, "balkan", 3}, {"MNE", "Černá Hora", true, "balkan", 4},
        {"MKD", "Severní Makedonie", true, "balkan", 4}, {"ALB", "Albánie", true, "alb", 4},
        {"KOS", "Kosovo", true, "alb", 4}, {"ROU", "Rumunsko", true, "ro", 3},
        {"BUL", "Bulharsko", true, "bg", 3}, {"GRE", "Řecko", true, "gr", 3},
        {"TUR", "Turecko", true, "tr", 2}, {"CYP", "Kypr", true, "gr", 4},
        {"UKR", "Ukrajina", true, "eslav", 2}, {"BLR", "Bělorusko", true, "eslav", 4},
        {"RUS", "Rusko", true, "eslav", 2}, {"LTU", "Litva", true, "baltic", 4},
        {"LVA", "Lotyšsko", true, "baltic", 4}, {"EST", "Estonsko", true, "baltic", 5},
        {"MDA", "Moldavsko", true, "ro", 5}, {"GEO", "Gruzie", true, "cauc", 4},
        {"ARM", "Arménie", true, "cauc", 4}, {"AZE", "Ázerbájdžán", true, "cauc", 5},
        {"KAZ", "Kazachstán", true, "casia", 4}, {"ISR", "Izrael", true, "heb", 4},
        {"LUX", "Lucembursko", true, "fr", 5}, {"MLT", "Malta", true, "it", 5},
        {"AND", "Andorra", true, "es", 5}, {"SMR", "San Marino", true, "it", 5},
        {"LIE", "Lichtenštejnsko", true, "de", 5}, {"FRO", "Faerské ostrovy", true, "nordic", 5},
        {"GIB", "Gibraltar", true, "en", 5},
        // The Americas
        {"BRA", "Brazílie", false, "pt", 1}, {"ARG", "Argentina", false, "es", 1},
        {"URU", "Uruguay", false, "es", 2}, {"PAR", "Paraguay", false, "es", 3},
        {"CHI", "Chile", false, "es", 3}, {"COL", "Kolumbie", false, "es", 2},
        {"PER", "Peru", false, "es", 3}, {"ECU", "Ekvádor", false, "es", 3},
        {"BOL", "Bolívie", false, "es", 4}, {"VEN", "Venezuela", false, "es", 4},
        {"MEX", "Mexiko", false, "es", 2}, {"USA", "Spojené státy", false, "en", 2},
        {"CAN", "Kanada", false, "en", 3}, {"CRC", "Kostarika", false, "es", 3},
        {"HON", "Honduras", false, "es", 4}, {"PAN", "Panama", false, "es", 4},
        {"JAM", "Jamajka", false, "en", 4}, {"SLV", "Salvador", false, "es", 5},
        {"GUA", "Guatemala", false, "es", 5}, {"TRI", "Trinidad a Tobago", false, "en", 5},
        // Africa
        {"NGA", "Nigérie", false, "afen", 2}, {"GHA", "Ghana", false, "afen", 3},
        {"CIV", "Pobřeží slonoviny", false, "affr", 2}, {"SEN", "Senegal", false, "affr", 2},
        {"CMR", "Kamerun", false, "affr", 3}, {"MLI", "Mali", false, "affr", 3},
        {"MAR", "Maroko", false, "arab", 2}, {"ALG", "Alžírsko", false, "arab", 3},
        {"TUN", "Tunisko", false, "arab", 3}, {"EGY", "Egypt", false, "arab", 3},
        {"RSA", "Jihoafrická republika", false, "afen", 4}, {"ZAM", "Zambie", false, "afen", 4},
        {"ANG", "Angola", false, "pt", 4}, {"COD", "Demokratická republika Kongo", false, "affr", 4},
        {"GUI", "Guinea", false, "affr", 4}, {"BFA", "Burkina Faso", false, "affr", 4},
        {"GAB", "Gabon", false, "affr", 5}, {"TOG", "Togo", false, "affr", 5},
        {"KEN", "Keňa", false, "afen", 5},
        // Asia and Oceania
        {"JPN", "Japonsko", false, "jp", 2}, {"KOR", "Jižní Korea", false, "kr", 2},
        {"PRK", "Severní Korea", false, "kr", 5}, {"CHN", "Čína", false, "cn", 4},
        {"AUS", "Austrálie", false, "en", 3}, {"NZL", "Nový Zéland", false, "en", 5},
        {"IRN", "Írán", false, "pers", 3}, {"IRQ", "Irák", false, "arab", 4},
        {"KSA", "Saúdská Arábie", false, "arab", 3}, {"UAE", "Spojené arabské emiráty", false, "arab", 4},
        {"QAT", "Katar", false, "arab", 4}, {"UZB", "Uzbekistán", false, "casia", 4},
        {"JOR", "Jordánsko", false, "arab", 5}, {"SYR", "Sýrie", false, "arab", 5},
        {"OMA", "Omán", false, "arab", 5}, {"THA", "Thajsko", false, "thai", 5},
        {"VIE", "Vietnam", false, "viet", 5}, {"IND", "Indie", false, "ind", 5},
    };
    return t;
}

namespace {

// One naming family as plain pointers to literals. The array below needs no code to run at
// start-up, so it can be read at any time; the strings are cut into words only when FamilyPool is
// called for their family.
struct Family {
    // Matched exactly, case included, against the family column of NationTable and the entries of
    // FallbackFamilies. It is not a nation code: CZE has the family "cz", while its name list is
    // looked up under "cze".
    const char* key;
    // Names are parted by '|' alone, so spaces and hyphens belong to the name, as in "Van Toan" or
    // "Min-jun". The compiler joins neighbouring literals without adding anything, so a source
    // line that continues on the next one must end in a bar: "Karel" followed by "Milan" without
    // it would become the single name "KarelMilan".
    const char* first;
    // Written by the same rules as the first names. Surnames of several words, such as "van den
    // Berg" or "De Luca", stay whole because only the bar separates. The two lists may differ in
    // length, since a first name and a surname are picked independently.
    const char* last;
};

// Common first names and surnames of each naming family, in the spelling the
// game's code page can hold.
const Family kFamilies[] = {
    {"cz",
     "Jan|Petr|Tomáš|Martin|Jakub|Lukáš|Pavel|Jiří|Michal|David|Ondřej|Filip|Vojtěch|Adam|Marek|Josef|Karel|"
     "Milan|Radek|Zdeněk|Roman|Václav|Libor|Daniel|Matěj|Dominik|Aleš|Vladimír|Stanislav|Patrik|Jaroslav|Miroslav",
     "Novák|Svoboda|Novotný|Dvořák|Černý|Procházka|Kučera|Veselý|Horák|Němec|Pokorný|Marek|Pospíšil|Hájek|"
     "Král|Jelínek|Růžička|Beneš|Fiala|Sedláček|Doležal|Zeman|Kolář|Navrátil|Čermák|Vaněk|Urban|Blažek|Kříž|"
     "Kovář|Bartoš|Vlček|Polák|Musil|Šimek|Konečný|Malý|Holub|Štěpánek|Kopecký"},
    {"sk",
     "Marek|Martin|Peter|Ján|Tomáš|Michal|Lukáš|Juraj|Milan|Róbert|Dušan|Matúš|Ľubomír|Stanislav|Miroslav|Igor|"
     "Pavol|Štefan|Radoslav|Vladimír|Samuel|Adrián|Filip|Erik|Jakub|Ondrej",
     "Horváth|Kováč|Varga|Tóth|Nagy|Baláž|Szabó|Molnár|Balog|Lukáč|Šimko|Polák|Kollár|Mikuláš|Oravec|Hudák|"
     "Krajčí|Benko|Hric|Vlček|Švec|Gašpar|Kmeť|Slovák|Jurčo|Mráz|Kráľ|Bielik|Ondruš|Sloboda"},
    {"pl",
     "Piotr|Krzysztof|Tomasz|Paweł|Michał|Marcin|Łukasz|Jakub|Kamil|Mateusz|Bartosz|Grzegorz|Adam|Dawid|"
     "Sebastian|Rafał|Maciej|Wojciech|Szymon|Damian|Przemysław|Artur|Karol|Patryk",
     "Nowak|Kowalski|Wiśniewski|Wójcik|Kowalczyk|Kamiński|Zieliński|Szymański|Woźniak|Dąbrowski|Kozłowski|"
     "Jankowski|Mazur|Kwiatkowski|Krawczyk|Piotrowski|Grabowski|Nowakowski|Pawłowski|Michalski|Adamczyk|Dudek|"
     "Zając|Wieczorek|Jabłoński|Król|Majewski|Olszewski|Jaworski|Stępień"},
    {"hu",
     "László|István|Zoltán|Péter|Gábor|Attila|Tamás|Balázs|Dániel|Ádám|Krisztián|Norbert|Roland|Bence|Dávid|"
     "Levente|Márton|Gergely|Csaba|Ferenc|Sándor|Viktor|Richárd|Zsolt",
     "Nagy|Kovács|Tóth|Szabó|Horváth|Varga|Kiss|Molnár|Németh|Farkas|Balogh|Papp|Takács|Juhász|Lakatos|"
     "Mészáros|Oláh|Simon|Rácz|Fekete|Szilágyi|Török|Fehér|Balázs|Gál|Kis|Szűcs|Kocsis|Pintér|Fodor"},
    {"en",
     "James|John|Michael|David|Daniel|Thomas|Matthew|Andrew|Paul|Mark|Steven|Christopher|Ryan|Jack|Harry|George|"
     "Oliver|Luke|Lewis|Jamie|Adam|Ben|Sam|Joe|Connor|Liam|Callum|Kieran|Nathan|Scott|Aaron|Owen",
     "Smith|Jones|Taylor|Brown|Williams|Wilson|Johnson|Davies|Robinson|Wright|Thompson|Evans|Walker|White|Roberts|"
     "Green|Hall|Wood|Jackson|Clarke|Hughes|Edwards|Turner|Hill|Moore|Cooper|Ward|Morris|King|Baker|Harrison|"
     "Morgan|Bennett|Carter|Mitchell|Murphy|Kelly|Campbell|Stewart|Reid"},
    {"de",
     "Thomas|Michael|Andreas|Stefan|Christian|Markus|Daniel|Tobias|Sebastian|Florian|Jan|Lukas|Maximilian|Felix|"
     "Jonas|Leon|Niklas|Tim|Kevin|Dennis|Marco|Patrick|Julian|Moritz|Philipp|Benedikt|Fabian|Dominik",
     "Müller|Schmidt|Schneider|Fischer|Weber|Meyer|Wagner|Becker|Schulz|Hoffmann|Schäfer|Koch|Bauer|Richter|"
     "Klein|Wolf|Schröder|Neumann|Schwarz|Zimmermann|Braun|Krüger|Hofmann|Hartmann|Lange|Schmitt|Werner|Krause|"
     "Lehmann|Köhler|Huber|Maier|Gruber|Brunner|Steiner|Keller"},
    {"fr",
     "Nicolas|Julien|Thomas|Antoine|Maxime|Alexandre|Romain|Kevin|Mathieu|Guillaume|Florian|Benjamin|Hugo|Lucas|"
     "Théo|Clément|Adrien|Quentin|Jérémy|Sébastien|Olivier|Yann|Bastien|Damien|Pierre|Valentin",
     "Martin|Bernard|Dubois|Thomas|Robert|Richard|Petit|Durand|Leroy|Moreau|Simon|Laurent|Lefebvre|Michel|"
     "Garcia|David|Bertrand|Roux|Vincent|Fournier|Morel|Girard|André|Mercier|Dupont|Lambert|Bonnet|Fontaine|"
     "Rousseau|Blanc|Guérin|Henry|Perrin|Chevalier|Gauthier"},
    {"es",
     "Javier|David|Daniel|Carlos|Alejandro|Sergio|Pablo|Jorge|Alberto|Raúl|Diego|Adrián|Álvaro|Iván|Rubén|"
     "Óscar|Miguel|Fernando|Antonio|Manuel|José|Francisco|Juan|Luis|Andrés|Mario|Gonzalo|Ignacio|Marcos|Héctor",
     "García|Fernández|González|Rodríguez|López|Martínez|Sánchez|Pérez|Gómez|Martín|Jiménez|Ruiz|Hernández|"
     "Díaz|Moreno|Álvarez|Romero|Alonso|Gutiérrez|Navarro|Torres|Domínguez|Vázquez|Ramos|Gil|Ramírez|Serrano|"
     "Blanco|Molina|Morales|Suárez|Ortega|Delgado|Castro|Ortiz|Rubio|Marín|Sanz|Iglesias|Medina"},
    {"pt",
     "Pedro|Rui|Tiago|Bruno|Ricardo|Nuno|Luís|Miguel|André|Diogo|Rafael|Gonçalo|Hugo|Paulo|Fábio|Vítor|Hélder|"
     "Filipe|Rodrigo|Gustavo|Lucas|Mateus|Gabriel|Felipe|Leandro|Thiago|Marcelo|Renato|Everton|Caio",
     "Silva|Santos|Ferreira|Pereira|Oliveira|Costa|Rodrigues|Martins|Jesus|Sousa|Fernandes|Gonçalves|Gomes|Lopes|"
     "Marques|Alves|Almeida|Ribeiro|Pinto|Carvalho|Teixeira|Moreira|Correia|Mendes|Nunes|Soares|Vieira|Monteiro|"
     "Cardoso|Rocha|Barbosa|Araújo|Freitas|Lima|Souza"},
    {"it",
     "Marco|Luca|Andrea|Alessandro|Francesco|Matteo|Lorenzo|Davide|Simone|Federico|Riccardo|Stefano|Giuseppe|"
     "Antonio|Giovanni|Roberto|Fabio|Daniele|Paolo|Nicola|Emanuele|Gabriele|Michele|Filippo|Tommaso|Claudio",
     "Rossi|Russo|Ferrari|Esposito|Bianchi|Romano|Colombo|Ricci|Marino|Greco|Bruno|Gallo|Conti|De Luca|Mancini|"
     "Costa|Giordano|Rizzo|Lombardi|Moretti|Barbieri|Fontana|Santoro|Mariani|Rinaldi|Caruso|Ferrara|Galli|"
     "Martini|Leone|Longo|Gentile|Martinelli|Vitale|Lombardo"},
    {"nl",
     "Jan|Pieter|Kees|Dirk|Johan|Sander|Bram|Daan|Thijs|Joost|Ruud|Wesley|Stijn|Niels|Jeroen|Bas|Tim|Lars|Sem|"
     "Luuk|Jesse|Koen|Bart|Wout|Jasper|Maarten",
     "de Jong|Jansen|de Vries|van den Berg|van Dijk|Bakker|Janssen|Visser|Smit|Meijer|de Boer|Mulder|de Groot|"
     "Bos|Vos|Peters|Hendriks|van Leeuwen|Dekker|Brouwer|de Wit|Dijkstra|Smits|de Graaf|van der Meer|Kok|"
     "Jacobs|de Haan|Vermeulen|Peeters|Maes|Willems|Claes|Goossens|Wouters"},
    {"nordic",
     "Anders|Lars|Jens|Mikkel|Rasmus|Nikolaj|Kasper|Jonas|Magnus|Erik|Oskar|Emil|Viktor|Fredrik|Henrik|Johan|"
     "Martin|Kristian|Ole|Sindre|Tobias|Mathias|Sebastian|Jesper|Andreas|Einar|Gunnar|Ragnar",
     "Jensen|Nielsen|Hansen|Pedersen|Andersen|Christensen|Larsen|Sörensen|Rasmussen|Petersen|Johansson|"
     "Andersson|Karlsson|Nilsson|Eriksson|Larsson|Olsson|Persson|Svensson|Gustafsson|Berg|Lindberg|Lund|Holm|"
     "Dahl|Haugen|Johansen|Olsen|Solberg|Strand|Bakken|Gunnarsson|Einarsson"},
    {"fi",
     "Mikko|Juha|Jari|Timo|Antti|Janne|Teemu|Lauri|Joona|Aleksi|Eetu|Jukka|Ville|Tuomas|Sami|Petteri|Markus|Niko|"
     "Otto|Onni|Jere|Kalle",
     "Korhonen|Virtanen|Mäkinen|Nieminen|Mäkelä|Hämäläinen|Laine|Heikkinen|Koskinen|Järvinen|Lehtonen|Lehtinen|"
     "Saarinen|Salminen|Heinonen|Niemi|Heikkilä|Kinnunen|Salonen|Turunen|Salo|Laitinen|Tuominen|Rantanen|"
     "Karjalainen"},
    {"balkan",
     "Ivan|Marko|Luka|Josip|Mario|Ante|Nikola|Stefan|Miloš|Filip|Dejan|Goran|Zoran|Dragan|Nemanja|Aleksandar|"
     "Dušan|Vladimir|Petar|Mateo|Domagoj|Tomislav|Darko|Bojan|Edin|Emir|Haris|Amer|Jure|Žan",
     "Horvat|Kovačević|Babić|Marić|Jurić|Novak|Knežević|Vuković|Marković|Petrović|Jovanović|Nikolić|Ilić|"
     "Đorđević|Pavlović|Stojanović|Popović|Mitrović|Kovač|Hodžić|Begić|Hadžić|Mehmedović|Delić|Radić|Perić|"
     "Božić|Tomić|Lukić|Matić|Krajnc|Zupan"},
    {"alb",
     "Arben|Besnik|Ardit|Elvis|Ermir|Klodian|Lorik|Valon|Fatos|Gentian|Bekim|Endrit|Florian|Arlind|Ilir|Taulant|"
     "Dardan|Leutrim|Agon|Blerim",
     "Hoxha|Krasniqi|Berisha|Gashi|Shala|Bytyqi|Morina|Kelmendi|Rama|Dervishi|Basha|Kastrati|Hysa|Leka|Dushku|"
     "Cana|Mema|Zeka|Sadiku|Rexhepi"},
    {"ro",
     "Andrei|Alexandru|Gheorghe|Mihai|Florin|Cristian|Adrian|Bogdan|Marius|Ciprian|Răzvan|Ştefan|Vlad|Cosmin|"
     "Gabriel|Daniel|Claudiu|Sorin|Lucian|Dorin|Nicolae|Radu|Vasile|Ionel",
     "Popescu|Ionescu|Popa|Pop|Stan|Dumitru|Stoica|Gheorghe|Munteanu|Constantin|Matei|Rusu|Mihai|Diaconu|Lungu|"
     "Ciobanu|Moldovan|Marin|Tudor|Dobre|Florea|Niculescu|Barbu|Nistor|Sârbu|Ţurcanu"},
    {"bg",
     "Georgi|Dimitar|Ivan|Nikolay|Stoyan|Petar|Hristo|Todor|Kiril|Martin|Valentin|Plamen|Radoslav|Svetoslav|Boris|"
     "Stanislav|Aleksandar|Emil",
     "Ivanov|Georgiev|Dimitrov|Petrov|Nikolov|Hristov|Stoyanov|Todorov|Iliev|Angelov|Atanasov|Kolev|Yordanov|"
     "Marinov|Popov|Stefanov|Mihaylov|Kostov|Panayotov|Vasilev"},
    {"gr",
     "Giorgos|Dimitris|Nikos|Kostas|Giannis|Christos|Panagiotis|Vasilis|Thanasis|Michalis|Stelios|Sotiris|"
     "Andreas|Petros|Manolis|Alexandros|Spyros|Lefteris|Marios|Savvas",
     "Papadopoulos|Georgiou|Nikolaou|Papadakis|Oikonomou|Dimitriou|Konstantinou|Ioannou|Christodoulou|Vasileiou|"
     "Pappas|Karagiannis|Makris|Theodorou|Athanasiou|Mavridis|Antoniou|Kyriakou|Stavrou|Alexiou"},
    {"tr",
     "Mehmet|Mustafa|Ahmet|Ali|Hüseyin|Hasan|Ibrahim|Emre|Burak|Murat|Serkan|Volkan|Ozan|Cenk|Arda|Kerem|Selim|"
     "Kaan|Umut|Onur|Sinan|Tolga|Caner|Yusuf",
     "Kaya|Demir|Şahin|Çelik|Öztürk|Arslan|Koç|Kurt|Özdemir|Polat|Erdem|Aksoy|Uçar|Keskin|Güneş|Tekin|Kara|Ateş|"
     "Bulut|Özkan|Uysal|Turan|Ünal|Erol|Sönmez"},
    {"eslav",
     "Aleksandr|Sergei|Dmitri|Andrei|Alexei|Ivan|Mikhail|Nikolai|Yuri|Oleg|Vladimir|Pavel|Roman|Denis|Artem|"
     "Maksim|Igor|Vitali|Anatoli|Bohdan|Taras|Yevhen|Mykola|Ruslan",
     "Ivanov|Smirnov|Kuznetsov|Popov|Sokolov|Lebedev|Kozlov|Novikov|Morozov|Petrov|Volkov|Solovyov|Vasiliev|"
     "Zaitsev|Pavlov|Semenov|Golubev|Vinogradov|Bogdanov|Vorobyov|Kovalenko|Bondarenko|Tkachenko|Kravchenko|"
     "Oliynyk|Melnyk|Lysenko|Moroz|Savchenko|Marchenko"},
    {"baltic",
     "Tomas|Mantas|Darius|Andrius|Deividas|Edgaras|Arturas|Janis|Andris|Kristaps|Maris|Raivis|Martins|Kaspars|"
     "Rait|Siim|Taavi|Karel|Mihkel|Ott|Henri|Markus",
     "Kazlauskas|Jankauskas|Petrauskas|Stankevičius|Vasiliauskas|Žukauskas|Butkus|Paulauskas|Ozols|Kalnins|"
     "Liepa|Krumins|Zarins|Vitols|Klavins|Tamm|Saar|Sepp|Mägi|Kask|Kukk|Rebane|Ilves|Pärn|Koppel|Lepik"},
    {"cauc",
     "Giorgi|Levan|Davit|Zurab|Nika|Irakli|Otar|Lasha|Armen|Aram|Hovhannes|Tigran|Gor|Artur|Vardan|Elvin|Rashad|"
     "Tural|Emin|Ramil|Orkhan",
     "Beridze|Kapanadze|Gelashvili|Maisuradze|Lomidze|Tsiklauri|Mamedov|Aliyev|Huseynov|Hasanov|Guliyev|Ismayilov|"
     "Grigoryan|Sargsyan|Hakobyan|Harutyunyan|Petrosyan|Mkrtchyan|Khachatryan|Abashidze|Chikhladze|Japaridze"},
    {"casia",
     "Aziz|Bakhtiyor|Dilshod|Farrukh|Jamshid|Otabek|Sardor|Sherzod|Timur|Rustam|Nurlan|Yerlan|Askar|Daulet|"
     "Azamat|Islam|Bauyrzhan|Eldor",
     "Karimov|Rakhimov|Tursunov|Yusupov|Abdullaev|Nazarov|Mirzaev|Ergashev|Saidov|Kasymov|Akhmetov|"
     "Zhaksylykov|Seitkali|Abenov|Tulegenov|Omarov|Suleimenov|Khodjaev"},
    {"heb",
     "Yossi|Eran|Omer|Itay|Tal|Dor|Eli|Moshe|Avi|Ben|Shlomi|Idan|Yonatan|Nir|Amit|Gil|Roy|Liel|Ofir|Daniel",
     "Cohen|Levi|Mizrahi|Peretz|Biton|Dahan|Avraham|Friedman|Azulay|Malka|Amar|Katz|Shapira|Ben David|Golan|"
     "Hadad|Ohana|Yosef|Zohar|Alon"},
    {"afen",
     "Emmanuel|Samuel|Daniel|Joseph|John|Peter|Michael|Godfrey|Victor|Kelechi|Chinedu|Obinna|Kwame|Kofi|Kwabena|"
     "Yaw|Kwasi|Chukwuemeka|Sunday|Moses|Patrick|Isaac|Ebenezer|Collins|Brian|Thabo|Sipho",
     "Okafor|Okonkwo|Eze|Nwosu|Adeyemi|Ogunleye|Mensah|Boateng|Owusu|Asante|Appiah|Osei|Agyeman|Otieno|Odhiambo|"
     "Mwangi|Kamau|Banda|Phiri|Mwale|Tembo|Nkosi|Dlamini|Khumalo|Ndlovu|Mokoena|Adebayo|Ibekwe|Amankwah|Ochieng"},
    {"affr",
     "Moussa|Ibrahim|Mamadou|Abdoulaye|Cheikh|Ousmane|Idrissa|Souleymane|Seydou|Amadou|Lamine|Bakary|Modibo|"
     "Yacouba|Serge|Didier|Jean|Emmanuel|Franck|Arnaud|Wilfried|Christian|Yves|Hervé|Landry|Junior",
     "Diallo|Traoré|Koné|Diarra|Coulibaly|Camara|Sylla|Cissé|Touré|Keita|Sow|Ndiaye|Diop|Fall|Sarr|Gueye|Mbaye|"
     "Faye|Kouassi|Konan|Yao|Bamba|Ouattara|Sanogo|Doumbia|Sangaré|Fofana|Mendy|Badji|Mbemba|Nzola|Ekambi"},
    {"arab",
     "Mohamed|Ahmed|Youssef|Omar|Ali|Karim|Hamza|Mahmoud|Khaled|Amine|Yassine|Mehdi|Bilal|Samir|Nabil|Rachid|"
     "Tarek|Walid|Hassan|Adel|Sami|Anis|Fares|Ayoub|Ismail|Hakim|Salem|Fahad",
     "Benali|El Amrani|Haddad|Mansour|Saleh|Hassan|Ibrahim|Khalil|Nasser|Aziz|Salem|Farouk|Hamdi|Zaki|Bakri|"
     "Ghanem|Jaber|Sabri|Rahman|Said|Belkacem|Bouzid|Cherif|Mejri|Trabelsi|Ben Salah|Al Harbi|Al Dosari|"
     "Al Qahtani|Shehata|Al Mansoori|Al Hammadi"},
    {"pers",
     "Ali|Reza|Mehdi|Hossein|Mohammad|Saeed|Amir|Hamid|Omid|Karim|Javad|Masoud|Sajjad|Milad|Morteza|Ehsan|Vahid|"
     "Payam",
     "Hosseini|Mohammadi|Rezaei|Ahmadi|Karimi|Moradi|Jafari|Rahimi|Ghorbani|Hashemi|Sadeghi|Ebrahimi|Kazemi|"
     "Nazari|Rostami|Taheri|Shariati|Azizi"},
    {"jp",
     "Hiroshi|Takashi|Kenji|Daisuke|Yuto|Shinji|Keisuke|Takumi|Yuki|Ryota|Kazuki|Shota|Daiki|Sho|Naoki|Kenta|"
     "Yosuke|Tomoya|Haruto|Ren",
     "Sato|Suzuki|Takahashi|Tanaka|Watanabe|Ito|Yamamoto|Nakamura|Kobayashi|Kato|Yoshida|Yamada|Sasaki|"
     "Yamaguchi|Matsumoto|Inoue|Kimura|Hayashi|Shimizu|Mori|Ikeda|Hashimoto"},
    {"kr",
     "Min-jun|Seo-jun|Ji-ho|Hyun-woo|Sung-min|Jae-sung|Dong-hyun|Young-ho|Sang-woo|Jin-woo|Kyung-soo|Tae-hee|"
     "Woo-jin|Seung-ho|Chang-min|Joon-young",
     "Kim|Lee|Park|Choi|Jung|Kang|Cho|Yoon|Jang|Lim|Han|Oh|Seo|Shin|Kwon|Hwang|Ahn|Song|Ryu|Hong"},
    {"cn",
     "Wei|Lei|Jun|Hao|Yang|Tao|Peng|Bin|Qiang|Ming|Jie|Long|Chao|Feng|Yu|Xin|Kai|Zhen",
     "Wang|Li|Zhang|Liu|Chen|Yang|Huang|Zhao|Wu|Zhou|Xu|Sun|Ma|Zhu|Hu|Guo|He|Gao|Lin|Luo"},
    {"thai",
     "Somchai|Anucha|Kittipong|Narong|Sarawut|Pichit|Theerawat|Weerapat|Supachai|Nattapong|Apichet|Surachet|"
     "Thanawat|Chakrit",
     "Srisuk|Chaiyaphum|Wongsa|Saengchan|Boonmee|Phrommin|Thongchai|Kaewmanee|Sukprasert|Rattanakul|Chantarasri|"
     "Inthasen"},
    {"viet",
     "Van Toan|Quang Hai|Minh Tuan|Duc Huy|Cong Phuong|Tien Dung|Thanh Long|Van Duc|Hoang Anh|Tuan Anh|Xuan Truong|"
     "Van Thanh|Duy Manh|Ngoc Hai",
     "Nguyen|Tran|Le|Pham|Hoang|Phan|Vu|Dang|Bui|Do|Ngo|Duong|Ly|Trinh"},
    {"ind",
     "Rahul|Amit|Sunil|Sandeep|Anirudh|Gurpreet|Subhasish|Pritam|Udanta|Ashique|Manvir|Sahal|Brandon|Rowllin|"
     "Anwar|Jeakson|Akash|Vikram",
     "Singh|Kumar|Sharma|Das|Bose|Thapa|Fernandes|Gogoi|Nair|Pillai|Menon|Reddy|Rao|Sen|Ghosh|Mukherjee|Yadav"},
};

}  // namespace

// Collects bytes in cur and moves them to the result at each bar. "Jan||Petr|" gives Jan and Petr,
// and an empty text gives an empty vector. Spaces are not trimmed. The text must be a valid
// pointer to a zero-terminated string, as the loop reads from it at once.
std::vector<std::string> SplitWords(const char* words) {
    std::vector<std::string> out;
    std::string cur;
    // Going byte by byte does not damage accented letters: in UTF-8 every byte of a multi-byte
    // letter is 0x80 or above, so none of them can be mistaken for the bar or for the closing
    // zero.
    for (const char* p = words; *p; ++p) {
        if (*p == '|') {
            // The test drops the empty word that a leading or a doubled bar would produce. An
            // empty first name or surname in a pool could otherwise be drawn and give a player
            // half a name.
            if (!cur.empty()) out.push_back(cur);
            // cur has to be emptied before the next word starts, or each word would also carry all
            // the words before it.
            cur.clear();
        } else {
            cur.push_back(*p);
        }
    }
    // The last word has no bar behind it, so the loop ends with that word still in cur. Without
    // this step the final name of every list in kFamilies, such as "Kopecký", would be lost. After
    // a closing bar cur is empty and nothing is added.
    if (!cur.empty()) out.push_back(cur);
    return out;
}

// Splits and grows the family anew on each call and returns the pool by value; nothing is cached
// here, so a caller that needs a pool repeatedly should keep it. The caller owns the result and
// may change it without touching the table.
NameList FamilyPool(const std::string& family) {
    // The key is compared as a std::string with a C string, which compares the characters and not
    // the pointers. The first match wins, so a second entry with the same key further down would
    // never be reached.
    for (const Family& f : kFamilies)
        if (family == f.key) return GrowFamily(family, NameList{SplitWords(f.first), SplitWords(f.last)});
    // A mistyped key in NationTable or FallbackFamilies surfaces here with the key in the message.
    // Returning an empty pool instead would move the failure to the later step that draws a name.
    throw std::invalid_argument("unknown naming family " + family);
}

// Each entry has to be a key of kFamilies, as all eight are now, so that FamilyPool accepts it.
// The names overlap with those of nations using the same families, and RandomPlayerName keeps the
// full names apart through its one common set.
const std::vector<std::string>& FallbackFamilies() {
    static const std::vector<std::string> f = {"en", "es", "fr", "pt", "de", "affr", "afen", "arab"};
    return f;
}

// The code may come in either case, as it is lowered for the lookup. The name is put together as
// first name, space, comma, surname: "Jan" and "Novák" give "Jan ,Novák". Each call changes
// usedNames and uses up picks from ctx, so adding, dropping or reordering calls can change the
// names that later calls return.
std::string RandomPlayerName(Context& ctx, const std::string& code) {
    // Must be bound as a reference: the insert at the end has to reach the shared WorldNations. In
    // a copy the record of used names would vanish with the call, and later calls could give the
    // same names again.
    WorldNations& w = ctx.data<WorldNations>();
    auto it = w.lists.find(tlv::AnsiLower(code));
    // A nation without a list of its own shares the "jine" list. This is no error, so a mistyped
    // nation code also ends here and quietly gets names from the mixed families.
    if (it == w.lists.end()) it = w.lists.find("jine");
    // Missing both the nation's list and "jine" means WorldNations has not been filled, which is a
    // wrong order of steps and not bad data. The check also keeps the next line from dereferencing
    // the end iterator.
    if (it == w.lists.end()) throw std::logic_error("the name lists are not generated yet");
    // A reference avoids copying whole name lists for each player. It stays valid through the
    // function, since only usedNames is changed below and not the map of lists.
    const NameList& l = it->second;
    // The game finds players by their full name (the national pool, the
    // deals, the exchange), so a new world gives each full name once; the
    // lists hold far more names than a nation has players, and the bound only
    // guards against a list too small for its nation.
    std::string name;
    // Fresh names get scarcer as the set fills, but slowly: with nine tenths of a list's
    // combinations taken and even picks, 200 misses in a row have a chance of about 0.9 to the
    // 200th power, less than one in a billion. If all 200 draws are taken, the last one is still
    // used, so the call always ends and the name is then a repeat.
    for (int attempt = 0; attempt < 200; ++attempt) {
        // The two picks stand in separate statements to fix their order. Within one concatenation
        // C++ leaves open which operand is evaluated first, so the same engine state could give
        // different names with different compilers.
        const std::string& first = ctx.pick(l.firstNames);
        const std::string& last = ctx.pick(l.surnames);
        name = first + " ," + last;
        // The set covers the whole world and not one nation. Nations drawing on the same family,
        // such as ESP and ARG, therefore compete for the same combinations, and a name given to
        // one is refused to the other. The comparison is exact, so spellings that differ only in
        // an accent count as two names.
        if (!w.usedNames.count(name)) break;
    }
    // Recording the name is what makes the test in the loop work for the next call. When the loop
    // ran out on a name already taken, the insert changes nothing, as a set holds each value once.
    w.usedNames.insert(name);
    return name;
}

}  // namespace worldgen
