"""Name tables written by hand for the cultures that no packaged list covers in Latin script.

Every table lists common names in the spelling used in English-language sports reporting. The
surname shares (per cent of the population) are rounded figures from published national
statistics: Statistics Korea's 2015 census surname table, China's 2020 census surname ranking
and Taiwan's 2018 household-registration surname table, and the usual Japanese surname rankings
(Meiji Yasuda and myoji-yurai estimates). The plain lists (Arabic, Albanian, Polynesian,
Filipino, Pakistani) are names found at the top of their countries' published frequency lists
(Philippine Statistics Authority, Kosovo Agency of Statistics, Pakistani and Gulf birth
registers as summarised in public reference works); they are ordered from most to least common
and given falling weights by the generator. This file is the project's own work.
"""

# Korean surnames: conventional romanisation and share of the population (per cent, 2015).
KOREAN_SURNAMES = [
    ("Kim", 21.5), ("Lee", 14.7), ("Park", 8.4), ("Choi", 4.7), ("Jung", 4.4), ("Kang", 2.3),
    ("Cho", 2.1), ("Yoon", 2.0), ("Jang", 2.0), ("Lim", 1.7), ("Han", 1.5), ("Oh", 1.5),
    ("Seo", 1.5), ("Shin", 1.5), ("Kwon", 1.4), ("Hwang", 1.4), ("Ahn", 1.3), ("Song", 1.3),
    ("Jeon", 1.1), ("Hong", 1.1), ("Yoo", 1.1), ("Ko", 0.9), ("Moon", 0.9), ("Yang", 0.9),
    ("Son", 0.9), ("Bae", 0.8), ("Baek", 0.7), ("Heo", 0.6), ("Nam", 0.6), ("Noh", 0.6),
    ("Ha", 0.5), ("Kwak", 0.4), ("Sung", 0.4), ("Cha", 0.4), ("Joo", 0.4), ("Woo", 0.4),
    ("Koo", 0.4), ("Min", 0.3), ("Ryu", 0.3), ("Na", 0.3), ("Jin", 0.3), ("Ji", 0.3),
    ("Uhm", 0.3), ("Chae", 0.3), ("Won", 0.3), ("Chun", 0.2), ("Bang", 0.2), ("Gong", 0.2),
    ("Kang", 0.0), ("Hyun", 0.2), ("Byun", 0.2), ("Yeom", 0.1), ("Yeo", 0.1), ("Choo", 0.1),
    ("Do", 0.1), ("So", 0.1), ("Seok", 0.1), ("Sun", 0.1), ("Seol", 0.1), ("Ma", 0.1),
    ("Gil", 0.1), ("Yeon", 0.1), ("Wi", 0.1), ("Pyo", 0.1), ("Myung", 0.1), ("Ki", 0.1),
    ("Ban", 0.1), ("Ra", 0.1), ("Wang", 0.1), ("Geum", 0.1), ("Ok", 0.1), ("Yook", 0.1),
    ("In", 0.1), ("Maeng", 0.1), ("Je", 0.1), ("Mo", 0.1), ("Tak", 0.1), ("Guk", 0.1),
    ("Yeo", 0.0), ("Jin", 0.0), ("Eo", 0.05), ("Eun", 0.05), ("Pyeon", 0.05), ("Yong", 0.05),
    ("Ye", 0.05), ("Kyung", 0.05), ("Bong", 0.05), ("Sa", 0.05), ("Bu", 0.05), ("Hwangbo", 0.02),
    ("Namgung", 0.02), ("Jegal", 0.01), ("Seonwoo", 0.01), ("Dokgo", 0.005),
]

# Chinese surnames in pinyin; Taiwanese spellings (Chen, Lin, Chang, Lee, Tsai, Kuo, Hsu,
# Cheng, Hsieh, Hung, ...) are listed beside the mainland ones with Taiwan's share, as Taiwanese
# players' names are written that way.
CHINESE_SURNAMES = [
    ("Wang", 7.1), ("Li", 6.8), ("Zhang", 6.7), ("Liu", 5.4), ("Chen", 5.2), ("Yang", 3.1),
    ("Huang", 2.8), ("Zhao", 2.3), ("Wu", 2.1), ("Zhou", 1.9), ("Xu", 1.6), ("Sun", 1.5),
    ("Ma", 1.5), ("Zhu", 1.3), ("Hu", 1.3), ("Guo", 1.2), ("He", 1.2), ("Lin", 1.2),
    ("Gao", 1.1), ("Luo", 1.0), ("Zheng", 1.0), ("Liang", 0.9), ("Xie", 0.8), ("Song", 0.8),
    ("Tang", 0.8), ("Han", 0.7), ("Feng", 0.7), ("Deng", 0.7), ("Cao", 0.7), ("Peng", 0.6),
    ("Zeng", 0.6), ("Xiao", 0.6), ("Tian", 0.6), ("Dong", 0.5), ("Pan", 0.5), ("Yuan", 0.5),
    ("Cai", 0.5), ("Jiang", 0.5), ("Yu", 0.5), ("Du", 0.4), ("Ye", 0.4), ("Cheng", 0.4),
    ("Wei", 0.4), ("Su", 0.4), ("Lu", 0.4), ("Ding", 0.4), ("Ren", 0.4), ("Shen", 0.4),
    ("Yao", 0.3), ("Jin", 0.3), ("Fan", 0.3), ("Fang", 0.3), ("Shi", 0.3), ("Tan", 0.3),
    ("Liao", 0.3), ("Zou", 0.3), ("Xiong", 0.3), ("Qiu", 0.3), ("Hou", 0.2), ("Bai", 0.2),
    ("Lei", 0.2), ("Kong", 0.2), ("Mao", 0.2), ("Wen", 0.2), ("Qin", 0.2), ("Kang", 0.2),
    ("Gu", 0.2), ("Meng", 0.2), ("Yin", 0.2), ("Hao", 0.2), ("Kuang", 0.1), ("Ke", 0.1),
    # Taiwanese spellings (share of Taiwan's population, scaled to sit beside the list above)
    ("Chang", 1.6), ("Lee", 1.5), ("Tsai", 0.9), ("Hsu", 0.7), ("Kuo", 0.6), ("Hsieh", 0.5),
    ("Hung", 0.5), ("Chiu", 0.4), ("Tseng", 0.4), ("Chou", 0.3), ("Chien", 0.3), ("Chao", 0.3),
    ("Chiang", 0.3), ("Lo", 0.3), ("Kao", 0.3), ("Chung", 0.3), ("Yeh", 0.2), ("Su", 0.0),
    ("Yen", 0.2), ("Chuang", 0.2), ("Lu", 0.0), ("Fu", 0.2), ("Ni", 0.1), ("Tu", 0.1),
    ("Hsiao", 0.1), ("Wei", 0.0), ("Shih", 0.1), ("Tsao", 0.1), ("Chu", 0.1), ("Pai", 0.1),
]

# The thirty most frequent Japanese surnames with their approximate share (per cent); the rest
# of the Japanese surnames come from the dictionary lists and weigh less.
JAPANESE_SURNAMES = [
    ("Sato", 1.5), ("Suzuki", 1.4), ("Takahashi", 1.1), ("Tanaka", 1.05), ("Ito", 0.86),
    ("Watanabe", 0.85), ("Yamamoto", 0.85), ("Nakamura", 0.83), ("Kobayashi", 0.81),
    ("Kato", 0.70), ("Yoshida", 0.67), ("Yamada", 0.65), ("Sasaki", 0.55), ("Yamaguchi", 0.52),
    ("Matsumoto", 0.51), ("Inoue", 0.49), ("Kimura", 0.46), ("Hayashi", 0.42), ("Saito", 0.42),
    ("Shimizu", 0.41), ("Yamazaki", 0.37), ("Mori", 0.37), ("Abe", 0.36), ("Ikeda", 0.36),
    ("Hashimoto", 0.35), ("Yamashita", 0.34), ("Ishikawa", 0.34), ("Nakajima", 0.33),
    ("Maeda", 0.32), ("Fujita", 0.32), ("Ogawa", 0.31), ("Goto", 0.31), ("Okada", 0.30),
    ("Hasegawa", 0.30), ("Murakami", 0.29), ("Kondo", 0.29), ("Ishii", 0.28), ("Sakamoto", 0.27),
    ("Endo", 0.27), ("Aoki", 0.26), ("Fujii", 0.26), ("Nishimura", 0.26), ("Fukuda", 0.25),
    ("Ota", 0.25), ("Miura", 0.25), ("Fujiwara", 0.24), ("Okamoto", 0.24), ("Matsuda", 0.24),
    ("Nakagawa", 0.24), ("Nakano", 0.23),
]

# Most common Japanese men's given names of the second half of the twentieth century (birth
# registers as published by Meiji Yasuda), most common first.
JAPANESE_GIVEN = [
    "Hiroshi", "Takashi", "Makoto", "Kenji", "Daisuke", "Takuya", "Kazuya", "Tetsuya",
    "Naoki", "Shota", "Yuta", "Kenta", "Ryota", "Shun", "Tsubasa", "Takumi", "Hiroki",
    "Yusuke", "Kosuke", "Shinji", "Masahiro", "Akira", "Yuki", "Kazuki", "Daiki", "Sho",
    "Ryo", "Haruto", "Sota", "Yuto", "Ren", "Riku", "Kaito", "Koji", "Satoshi", "Tomohiro",
    "Kohei", "Yoshihiro", "Hideki", "Masato", "Ichiro", "Shohei", "Yu", "Masahiro", "Kenichi",
    "Hayato", "Seiya", "Tomoya", "Hikaru", "Takahiro",
]

ARABIC_FIRST = [
    "Mohammed", "Ahmed", "Ali", "Omar", "Mahmoud", "Hassan", "Khaled", "Youssef", "Ibrahim",
    "Abdullah", "Mustafa", "Hussein", "Karim", "Tarek", "Said", "Walid", "Amr", "Samir",
    "Nabil", "Hamza", "Bilal", "Faisal", "Saleh", "Rami", "Majid", "Fahd", "Nasser", "Sami",
    "Adel", "Hani", "Ziad", "Anas", "Khalil", "Yasser", "Hisham", "Jamal", "Osama", "Tamer",
    "Ayman", "Ashraf", "Imad", "Fadi", "Jihad", "Marwan", "Sultan", "Rashid", "Saeed",
    "Mansour", "Hamad", "Suleiman", "Yahya", "Issa", "Musa", "Yousef", "Othman", "Abbas",
    "Jaber", "Badr", "Tariq", "Wael", "Mazen", "Raed", "Ammar", "Haitham", "Essam", "Mounir",
    "Farid", "Riad", "Lotfi", "Mehdi", "Nour", "Zakaria", "Idris", "Anwar", "Ghassan",
]
ARABIC_LAST = [
    "Mohamed", "Ahmed", "Ali", "Hassan", "Hussein", "Ibrahim", "Mahmoud", "Abdullah", "Saleh",
    "Khalil", "Mansour", "Haddad", "Nasser", "Saad", "Salem", "Youssef", "Hamdan", "Khoury",
    "Othman", "Omar", "Said", "Farouk", "Kareem", "Al-Masri", "Al-Rashid", "Al-Sayed",
    "Al-Amin", "Al-Harbi", "Al-Otaibi", "Al-Ghamdi", "Al-Qahtani", "Al-Zahrani", "Al-Shehri",
    "Al-Dosari", "Al-Mutairi", "Al-Maliki", "Al-Hashimi", "Al-Najjar", "Al-Khatib", "Aziz",
    "Bakr", "Darwish", "Fawzi", "Ghanem", "Habib", "Jaber", "Kamal", "Lutfi", "Mustafa",
    "Nassar", "Qasim", "Rahman", "Sabri", "Shaker", "Suleiman", "Taha", "Yassin", "Zaki",
    "Hamid", "Najjar", "Awad", "Bitar", "Abboud", "Sabbagh", "Ayoub", "Nader", "Fakhoury",
    "Hijazi", "Masri", "Tamimi", "Zayed", "Amin", "Bishara", "Karam", "Nasr",
]

ALBANIAN_FIRST = [
    "Arben", "Artan", "Besnik", "Blerim", "Driton", "Ermal", "Fatmir", "Gentian", "Ilir",
    "Kujtim", "Luan", "Mentor", "Naim", "Petrit", "Shpend", "Valon", "Visar", "Agron",
    "Alban", "Arian", "Ardit", "Arlind", "Bekim", "Blend", "Dardan", "Dritan", "Edon",
    "Elton", "Endrit", "Erion", "Fisnik", "Flamur", "Gezim", "Granit", "Hysen", "Jeton",
    "Klodian", "Lirim", "Leutrim", "Mergim", "Nderim", "Olsi", "Qemal", "Rinor", "Skender",
    "Taulant", "Urim", "Valmir", "Xhevdet", "Ylli", "Bujar", "Dren", "Armend", "Altin",
    "Besart", "Egzon", "Fitim", "Gazmend", "Ismet", "Lulzim", "Migjen", "Sokol", "Tefik",
]
ALBANIAN_LAST = [
    "Krasniqi", "Gashi", "Berisha", "Morina", "Shala", "Bytyqi", "Hoxha", "Kelmendi",
    "Rexhepi", "Hyseni", "Ahmeti", "Shehu", "Dervishi", "Gjoka", "Hasani", "Leka", "Dushku",
    "Lika", "Marku", "Prifti", "Kola", "Mustafa", "Kastrati", "Zeqiri", "Halili", "Bajrami",
    "Sadiku", "Osmani", "Murati", "Jashari", "Selimi", "Thaqi", "Avdiu", "Ramadani",
    "Kryeziu", "Shabani", "Mehmeti", "Aliu", "Musliu", "Haxhiu", "Xhaka", "Rama", "Basha",
    "Meta", "Topalli", "Duka", "Gjini", "Pllana", "Qerimi", "Sylejmani", "Zeka", "Ismaili",
]

POLYNESIAN_FIRST = [
    "Sione", "Tevita", "Viliami", "Siaosi", "Ioane", "Manu", "Tama", "Keoni", "Kainoa",
    "Makoa", "Nikolasi", "Semisi", "Paulo", "Tavita", "Losaline", "Aperahama", "Wiremu",
    "Rawiri", "Tane", "Nohea", "Kekoa", "Kalani", "Ikaika", "Makana", "Koa", "Iosefa",
    "Faleolo", "Matiu", "Hemi", "Pita", "Tipene", "Mikaele", "Lui", "Taniela", "Feleti",
    "Sefo", "Malakai", "Taufa", "Tevite", "Sitani", "Kaleo", "Keanu", "Nainoa", "Kawika",
]
POLYNESIAN_LAST = [
    "Tuilagi", "Fonoti", "Faleolo", "Tupou", "Vainikolo", "Taufa", "Fifita", "Mahe",
    "Kealoha", "Kahananui", "Fuimaono", "Leota", "Sapolu", "Afoa", "Tuiasosopo", "Mauga",
    "Tuimavave", "Soliai", "Fonua", "Havili", "Latu", "Mateo", "Naufahu", "Piutau",
    "Tonga", "Vaipulu", "Kaufusi", "Kekumu", "Kamakana", "Kahale", "Akana", "Kalua",
    "Ngata", "Parata", "Tamihana", "Te Whare", "Walker", "Ruatapu", "Tuipulotu", "Amituanai",
    "Leiataua", "Lauina", "Salave'a", "Tago", "Tuiolosega", "Pouha", "Moala", "Kata",
]

FILIPINO_FIRST = [
    "Jose", "Juan", "Mark", "John", "Michael", "Jun", "Rodrigo", "Ramon", "Renato", "Jerome",
    "Jericho", "Antonio", "Eduardo", "Ricardo", "Roberto", "Manuel", "Fernando", "Ernesto",
    "Rolando", "Romeo", "Danilo", "Reynaldo", "Rogelio", "Joel", "Jaime", "Alfredo", "Arnel",
    "Noel", "Rommel", "Jomar", "Jayson", "Christian", "Kenneth", "Carlo", "Paolo", "Miguel",
    "Angelo", "Raffy", "Bong", "Jojo", "Nonoy", "Dodong", "Edgar", "Arturo", "Nestor",
    "Bienvenido", "Teodoro", "Ferdinand", "Emmanuel", "Benigno", "Jesus", "Gabriel",
]
FILIPINO_LAST = [
    "Dela Cruz", "Garcia", "Reyes", "Ramos", "Mendoza", "Santos", "Flores", "Gonzales",
    "Bautista", "Villanueva", "Fernandez", "Cruz", "De Guzman", "Lopez", "Perez", "Castillo",
    "Francisco", "Rivera", "Aquino", "Castro", "Sanchez", "Torres", "De Leon", "Domingo",
    "Martinez", "Rodriguez", "Santiago", "Soriano", "Delos Santos", "Diaz", "Hernandez",
    "Tolentino", "Valdez", "Ramirez", "Morales", "Mercado", "Tan", "Aguilar", "Navarro",
    "Manalo", "Gomez", "Dizon", "Del Rosario", "Javier", "Corpuz", "Gutierrez", "Salazar",
    "Sarmiento", "Pascual", "Mallari", "Lim", "Ocampo", "Pangilinan", "Macapagal", "Dimaculangan",
]

PAKISTANI_FIRST = [
    "Muhammad", "Ahmed", "Ali", "Hassan", "Usman", "Bilal", "Imran", "Shoaib", "Waqar",
    "Wasim", "Asif", "Kamran", "Faisal", "Hamza", "Umar", "Zubair", "Tariq", "Shahid",
    "Naveed", "Adnan", "Fahad", "Junaid", "Salman", "Zeeshan", "Saqib", "Aamir", "Babar",
    "Fakhar", "Shadab", "Haris", "Azhar", "Younis", "Misbah", "Inzamam", "Rizwan", "Sarfraz",
    "Abid", "Arshad", "Javed", "Khalid", "Nadeem", "Rashid", "Sajid", "Tahir", "Waseem",
    "Yasir", "Zafar", "Farhan", "Irfan", "Mohsin", "Saeed", "Qasim", "Ehsan", "Owais",
]
PAKISTANI_LAST = [
    "Khan", "Ahmed", "Ali", "Hussain", "Shah", "Malik", "Butt", "Qureshi", "Chaudhry",
    "Raza", "Iqbal", "Akhtar", "Javed", "Siddiqui", "Sheikh", "Mirza", "Baig", "Abbasi",
    "Afridi", "Awan", "Bhatti", "Cheema", "Dar", "Gill", "Hashmi", "Jatoi", "Kazmi",
    "Khattak", "Mahmood", "Memon", "Niazi", "Rajput", "Rana", "Rehman", "Riaz", "Saeed",
    "Sandhu", "Tariq", "Warraich", "Yousaf", "Zaidi", "Bukhari", "Gondal", "Janjua",
    "Lodhi", "Mughal", "Nawaz", "Paracha", "Sethi", "Tiwana",
]

# Irish surnames the 1990 census lists run together ("Obrien"): their spelling with the
# apostrophe.
IRISH_APOSTROPHE = {
    "obrien": "O'Brien", "oconnor": "O'Connor", "oneal": "O'Neal", "oneill": "O'Neill",
    "odonnell": "O'Donnell", "omalley": "O'Malley", "oreilly": "O'Reilly",
    "osullivan": "O'Sullivan", "oconnell": "O'Connell", "ohara": "O'Hara",
    "okeefe": "O'Keefe", "orourke": "O'Rourke", "oleary": "O'Leary", "ohare": "O'Hare",
    "oshea": "O'Shea", "ogrady": "O'Grady", "otoole": "O'Toole", "ogorman": "O'Gorman",
    "odowd": "O'Dowd", "okane": "O'Kane", "oboyle": "O'Boyle", "odea": "O'Dea",
    "oflaherty": "O'Flaherty", "omara": "O'Mara", "odonoghue": "O'Donoghue",
    "ohalloran": "O'Halloran", "ocallaghan": "O'Callaghan", "okelly": "O'Kelly",
    "oconner": "O'Conner", "odaniel": "O'Daniel", "obryan": "O'Bryan", "oquinn": "O'Quinn",
    "omeara": "O'Meara", "ohearn": "O'Hearn", "oloughlin": "O'Loughlin", "ogara": "O'Gara",
    "ohern": "O'Hern", "okeeffe": "O'Keeffe", "oneil": "O'Neil", "osborn": None,
}
