Kestrel_Infield
{
  Filter Properties = RoadCourse OW2000 GTM Touring
  Attrition = 30
  TrackName = Kestrel Infield
  EventName = Kestrel Infield
  VenueName = Kestrel Motorpark
  Location = Hawley
  Length = 1.45 km
  TrackType = Infield Course
  RaceLaps = 20
  GarageDepth = 2.0
}
